// Byte form of a window's presentation parameters inside dialog templates: a flag byte
// (bit 0 foreground, bit 1 background), the colours present (32 bits each), then the font text.
#pragma once

#include "platform/resource/byte_reader.h"
#include "platform/resource/byte_writer.h"
#include "platform/resource/dialog_template.h"

void writePresentation(ByteWriter& out, const PresentationParams& p);
PresentationParams readPresentation(ByteReader& in);
