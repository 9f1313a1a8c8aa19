set(AREA_CORE_SOURCES
  DiaryEntries.cpp DiaryEntries.h DiaryTotals.cpp DiaryTotals.h ProductLookup.cpp ProductLookup.h)
set(AREA_GUI_SOURCES
  DiaryGauges.cpp DiaryGauges.h DiaryGridDelegate.cpp DiaryGridDelegate.h DiaryTab.cpp DiaryTab.h EntryLine.cpp
  EntryLine.h ProductLookupModel.cpp ProductLookupModel.h WaterDialog.cpp WaterDialog.h)
