set(AREA_CORE_SOURCES
  ActivityBase.cpp ActivityBase.h BurnerDay.cpp BurnerDay.h ActivityLookup.cpp ActivityLookup.h BurnerSummary.cpp BurnerSummary.h
  ExerciseBase.cpp ExerciseBase.h TrainingFiles.cpp TrainingFiles.h TrainingPlan.cpp TrainingPlan.h)
set(AREA_GUI_SOURCES
  ActivityDialog.cpp ActivityDialog.h BurnerTab.cpp BurnerTab.h ExerciseDialog.cpp ExerciseDialog.h TrainingsTab.cpp TrainingsTab.h
  UserBaseDialog.cpp UserBaseDialog.h WebSearch.cpp WebSearch.h)
