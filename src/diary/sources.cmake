set(AREA_CORE_SOURCES
  DiaryEntries.cpp DiaryEntries.h DiaryTotals.cpp DiaryTotals.h ProductLookup.cpp ProductLookup.h)
set(AREA_GUI_SOURCES
  DiaryGridDelegate.cpp DiaryGridDelegate.h DiaryTab.cpp DiaryTab.h WaterDialog.cpp WaterDialog.h)
