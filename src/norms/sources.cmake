set(AREA_CORE_SOURCES Norms.h NormsCalculator.cpp NormsCalculator.h NormsModel.cpp NormsModel.h OwnNorm.cpp OwnNorm.h
  ProfileChoices.cpp ProfileChoices.h)
set(AREA_GUI_SOURCES
  GoalStatusLabel.cpp GoalStatusLabel.h OwnNormDialog.cpp OwnNormDialog.h ProfileTab.cpp ProfileTab.h)
