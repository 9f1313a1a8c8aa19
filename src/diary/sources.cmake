set(AREA_CORE_SOURCES
  DayReport.cpp DayReport.h DiaryEntries.cpp DiaryEntries.h DiaryTotals.cpp DiaryTotals.h MealsFile.cpp MealsFile.h
  ProductLookup.cpp ProductLookup.h RationFill.cpp RationFill.h)
set(AREA_GUI_SOURCES
  DiaryGauges.cpp DiaryGauges.h DiaryGridDelegate.cpp DiaryGridDelegate.h DiaryTab.cpp DiaryTab.h EntryLine.cpp
  EntryLine.h OnlineSearchPage.cpp OnlineSearchPage.h ProductLookupModel.cpp ProductLookupModel.h RationPanel.cpp RationPanel.h WaterDialog.cpp WaterDialog.h)
