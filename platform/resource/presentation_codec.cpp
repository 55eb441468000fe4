#include "platform/resource/presentation_codec.h"

namespace {

constexpr BYTE kHasForeground = 0x01;
constexpr BYTE kHasBackground = 0x02;

}  // namespace

void writePresentation(ByteWriter& out, const PresentationParams& p) {
  out.u8(
      static_cast<BYTE>((p.foreground ? kHasForeground : 0) | (p.background ? kHasBackground : 0)));
  if (p.foreground) out.u32(*p.foreground);
  if (p.background) out.u32(*p.background);
  out.text(p.font);
}

PresentationParams readPresentation(ByteReader& in) {
  PresentationParams p;
  const BYTE flags = in.u8();
  if (flags & ~(kHasForeground | kHasBackground)) in.fail();
  if (flags & kHasForeground) p.foreground = in.u32();
  if (flags & kHasBackground) p.background = in.u32();
  p.font = in.text();
  return p;
}
