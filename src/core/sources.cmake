set(AREA_CORE_SOURCES
  Clock.h Cp1251.cpp Cp1251.h DialogFileFilter.cpp DialogFileFilter.h DayFile.cpp DayFile.h DayGrids.h EntryTime.cpp EntryTime.h Fields.cpp Fields.h
  FolderTree.cpp FolderTree.h Folders.cpp Folders.h GridOps.cpp GridOps.h KeyFilter.cpp KeyFilter.h LanguageFile.cpp LanguageFile.h LookupText.h
  Numbers.cpp Numbers.h Nutrients.cpp Nutrients.h OpenDay.cpp OpenDay.h Profile.cpp Profile.h ProfileSettings.cpp
  ProfileSettings.h ProgramVersion.h Prompts.h ThemeFiles.cpp ThemeFiles.h
  SharedTexts.cpp SharedTexts.h TextCompare.cpp TextCompare.h TextFile.cpp TextFile.h TextGrid.cpp TextGrid.h UnreadableFile.cpp UnreadableFile.h UserStore.cpp UserStore.h)
