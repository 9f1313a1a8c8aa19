set(AREA_NETWORK_SOURCES
  VendorCall.cpp VendorCall.h
  VendorReply.h
  VendorService.cpp VendorService.h)
