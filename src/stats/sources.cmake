set(AREA_CORE_SOURCES)
set(AREA_GUI_SOURCES
  PrintJob.cpp PrintJob.h PrintStringGrid.cpp PrintStringGrid.h)
