#pragma once

namespace vlx {

/// The name that saved files carry as their Software entry, and its form for entries too small for it.
inline constexpr char kProgramName[] = "Vexlora 4.2.6 Pro";
inline constexpr char kShortProgramName[] = "Vexlo 4 Pro";

} // namespace vlx
