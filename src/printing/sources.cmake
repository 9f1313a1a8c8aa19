set(AREA_CORE_SOURCES)
set(AREA_GUI_SOURCES
  GridPrinting.cpp GridPrinting.h PrintJob.cpp PrintJob.h PrintStringGrid.cpp PrintStringGrid.h)
