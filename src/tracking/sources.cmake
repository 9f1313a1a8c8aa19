set(AREA_CORE_SOURCES MeasurementFile.cpp MeasurementFile.h MeasurementTable.cpp MeasurementTable.h)
    set(AREA_GUI_SOURCES MeasurementsTab.cpp MeasurementsTab.h)
