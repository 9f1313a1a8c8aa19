set(AREA_CORE_SOURCES
  Autostart.cpp Autostart.h WindowGeometry.cpp WindowGeometry.h)
set(AREA_GUI_SOURCES
  DeleteIconColumn.cpp DeleteIconColumn.h DialogPrompts.cpp DialogPrompts.h KeyFilterBinder.cpp KeyFilterBinder.h
  MainWindow.cpp MainWindow.h SingleInstance.cpp SingleInstance.h StartWindow.cpp StartWindow.h)
