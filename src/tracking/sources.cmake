set(AREA_CORE_SOURCES
  MeasurementFile.cpp MeasurementFile.h MeasurementTable.cpp MeasurementTable.h
  PhotoFiles.cpp PhotoFiles.h PhotoList.cpp PhotoList.h)
set(AREA_GUI_SOURCES
  MeasurementsTab.cpp MeasurementsTab.h
  PhotoPair.cpp PhotoPair.h PhotoView.cpp PhotoView.h PhotosTab.cpp PhotosTab.h)
