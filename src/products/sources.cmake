set(AREA_CORE_SOURCES
  BaseLines.cpp BaseLines.h EnergyFactors.h MixerTable.cpp MixerTable.h MixerTexts.cpp MixerTexts.h NewProduct.cpp
  FoldedNames.cpp FoldedNames.h NewProduct.h Portions.cpp Portions.h ProductBase.cpp ProductBase.h ProductSearch.cpp ProductSearch.h ProductSources.cpp ProductSources.h Recipe.cpp
  Recipe.h RecipeFiles.cpp RecipeFiles.h RepeatedLines.cpp RepeatedLines.h Unscramble.cpp Unscramble.h
  UserBaseWriteCache.cpp UserBaseWriteCache.h)
set(AREA_GUI_SOURCES
  MixerEntry.cpp MixerEntry.h MixerGridDelegate.cpp MixerGridDelegate.h MixerWindow.cpp MixerWindow.h PortionsDialog.cpp PortionsDialog.h ProductBaseSaving.cpp ProductBaseSaving.h ProductsTab.cpp ProductsTab.h)
