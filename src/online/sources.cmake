set(AREA_CORE_SOURCES
  VendorService.cpp VendorService.h)
set(AREA_GUI_SOURCES)
