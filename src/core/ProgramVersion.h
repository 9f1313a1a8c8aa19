#pragma once

// The program's version, as the vendor's web service and the contributions are told it.
inline constexpr char ProgramVersion[] = "2.61";
