# Statistics over a period, exports of the statistics.
set(AREA_CORE_SOURCES DayRecord.cpp DayRecord.h DayRecordCache.cpp DayRecordCache.h Statistics.cpp Statistics.h
  MeasuredNeed.cpp MeasuredNeed.h NeedEstimate.cpp NeedEstimate.h WeightTrend.cpp WeightTrend.h)
set(AREA_GUI_SOURCES StatsCharts.cpp StatsCharts.h StatsGridDelegate.cpp StatsGridDelegate.h StatsTab.cpp StatsTab.h)
