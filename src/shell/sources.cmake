set(AREA_CORE_SOURCES
  Autostart.cpp Autostart.h WindowGeometry.cpp WindowGeometry.h)
set(AREA_GUI_SOURCES
  MainTab.h MainWindow.cpp MainWindow.h SingleInstance.cpp SingleInstance.h StartWindow.cpp StartWindow.h)
