set(AREA_CORE_SOURCES
  Portions.cpp Portions.h)
set(AREA_GUI_SOURCES
  PortionPicker.cpp PortionPicker.h PortionsDialog.cpp PortionsDialog.h)
