set(AREA_CORE_SOURCES
  Autostart.cpp Autostart.h Translations.cpp Translations.h WindowGeometry.cpp WindowGeometry.h)
set(AREA_GUI_SOURCES
  MainTab.h MainWindow.cpp MainWindow.h ProgramSetup.cpp ProgramSetup.h SingleInstance.cpp SingleInstance.h
  ProgramIcon.cpp ProgramIcon.h StartWindow.cpp StartWindow.h Theme.cpp Theme.h)
