set(AREA_CORE_SOURCES
  MeasurementFile.cpp MeasurementFile.h MeasurementTable.cpp MeasurementTable.h
  PhotoFiles.cpp PhotoFiles.h PhotoList.cpp PhotoList.h
  MedNames.cpp MedNames.h ReadingEntry.cpp ReadingEntry.h ReadingGroups.cpp ReadingGroups.h
  ReminderCheck.cpp ReminderCheck.h ReminderSound.h)
set(AREA_GUI_SOURCES
  MeasurementsTab.cpp MeasurementsTab.h
  PhotoPair.cpp PhotoPair.h PhotoView.cpp PhotoView.h PhotosTab.cpp PhotosTab.h
  NewMedNameDialog.cpp NewMedNameDialog.h ReadingsTab.cpp ReadingsTab.h ReadingWidgets.cpp ReadingWidgets.h
  ReminderAlert.cpp ReminderAlert.h ReminderBellDelegate.cpp ReminderBellDelegate.h RemindersPanel.cpp
  RemindersPanel.h ReminderSoundEffect.cpp ReminderSoundEffect.h)
