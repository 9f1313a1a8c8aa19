# Statistics over a period, exports of the statistics.
set(AREA_CORE_SOURCES)
set(AREA_GUI_SOURCES)
