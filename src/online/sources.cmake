set(AREA_NETWORK_SOURCES
  VendorService.cpp VendorService.h)
