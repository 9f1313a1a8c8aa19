set(AREA_CORE_SOURCES PhotoFiles.cpp PhotoFiles.h PhotoList.cpp PhotoList.h)
set(AREA_GUI_SOURCES PhotoPair.cpp PhotoPair.h PhotoView.cpp PhotoView.h
  PhotosTab.cpp PhotosTab.h)
