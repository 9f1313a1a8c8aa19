set(AREA_CORE_SOURCES
  Autostart.cpp Autostart.h Calculator.cpp Calculator.h HelpPages.cpp HelpPages.h StatusBlink.cpp StatusBlink.h
  TipTimer.cpp TipTimer.h Translations.cpp Translations.h WindowGeometry.cpp WindowGeometry.h)
set(AREA_GUI_SOURCES
  BackupRestore.cpp BackupRestore.h RestoreBackupDialog.cpp RestoreBackupDialog.h HelpView.cpp HelpView.h HelpWindow.cpp HelpWindow.h MainMenu.cpp MainMenu.h MainTab.h MainTabs.cpp MainTabs.h MainWindow.cpp MainWindow.h ProgramHelp.cpp ProgramHelp.h ProgramSetup.cpp
  ProgramSetup.h SettingsDialog.cpp SettingsDialog.h ProgramIcon.cpp ProgramIcon.h SingleInstance.cpp SingleInstance.h StartWindow.cpp StartWindow.h Theme.cpp Theme.h
  TheoryWindow.cpp TheoryWindow.h WindowTray.cpp WindowTray.h
  StatusArea.cpp StatusArea.h WindowPlacement.cpp WindowPlacement.h)
