set(AREA_CORE_SOURCES
  BaseLines.cpp BaseLines.h EnergyFactors.h NewProduct.cpp NewProduct.h Portions.cpp Portions.h ProductBase.cpp ProductBase.h ProductSearch.cpp
  ProductSearch.h Unscramble.cpp Unscramble.h)
set(AREA_GUI_SOURCES
  PortionsDialog.cpp PortionsDialog.h ProductBaseSaving.cpp ProductBaseSaving.h ProductsTab.cpp ProductsTab.h)
