#include "print/report_output.h"

#include "print/text_stream.h"

LONG ReportOutput::WriteStream(TextStream& stream) {
  const LONG consumed = WriteText(stream.text(), static_cast<LONG>(stream.count()));
  stream.release();
  return consumed;
}
