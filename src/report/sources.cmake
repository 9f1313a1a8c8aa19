# The report for a dietitian: its content gathered from the profile's files, its pages and the command.
set(AREA_CORE_SOURCES ReportContent.cpp ReportContent.h)
set(AREA_GUI_SOURCES DietitianReport.cpp DietitianReport.h ReportPages.cpp ReportPages.h
  ReportPeriodDialog.cpp ReportPeriodDialog.h)
