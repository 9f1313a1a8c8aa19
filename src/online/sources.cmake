set(AREA_CORE_SOURCES
  Feedback.cpp Feedback.h
  FoundProducts.cpp FoundProducts.h
  OnlineStatus.cpp OnlineStatus.h
  ShippedBaseInstall.cpp ShippedBaseInstall.h
  SyncAccount.cpp SyncAccount.h
  SyncApply.cpp SyncApply.h
  SyncFile.cpp SyncFile.h
  UpdateReplies.cpp UpdateReplies.h)
set(AREA_NETWORK_SOURCES
  DayPageUpload.cpp DayPageUpload.h
  ForumAddresses.cpp ForumAddresses.h
  OnlineProductSearch.cpp OnlineProductSearch.h
  VendorCall.cpp VendorCall.h
  VendorReply.h
  VendorService.cpp VendorService.h
  BaseRefresh.cpp BaseRefresh.h
  OnlineUpdates.cpp OnlineUpdates.h
  UpdateTimings.h
  VersionCheck.cpp VersionCheck.h)
set(AREA_GUI_SOURCES
  AboutDialog.cpp AboutDialog.h
  ForumBrowser.h
  ForumTab.cpp ForumTab.h
  SyncDialog.cpp SyncDialog.h
  UpdateDialog.cpp UpdateDialog.h)
# The embedded browser engine: only the program itself links it.
set(AREA_WEB_SOURCES
  WebForumBrowser.cpp WebForumBrowser.h)
