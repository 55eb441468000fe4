// Report text through a print queue and its driver. The device knows one queue by name with
// the queue's description (driver, device, printer and job properties), opens a queued device
// context with a presentation space in pels, starts a document, selects an outline font by face
// name and point size, and draws the text line by line: carriage returns, line feeds and form
// feeds become pen positions and new pages, as the line printer turns them into bytes.
#pragma once

#include <string>
#include <vector>

#include "platform/gpi/device.h"
#include "platform/spl/spl.h"
#include "print/report_output.h"

class PrintDevice : public ReportOutput {
 public:
  static constexpr std::size_t kFaceNameSize = 81;
  static constexpr std::size_t kDocumentNameSize = 81;
  static constexpr std::size_t kDriverNameLength = 8;
  static constexpr std::size_t kDeviceNameLength = 31;
  static constexpr std::size_t kPrinterNameLength = 12;
  static constexpr LONG kLinesBeforeFirstJob = 66;

  // For a job on the named queue.
  PrintDevice(HAB anchor, const char* queueName);
  // For the program: on the system's default queue.
  explicit PrintDevice(HAB anchor);
  ~PrintDevice() override;
  PrintDevice(const PrintDevice&) = delete;
  PrintDevice& operator=(const PrintDevice&) = delete;

  // Both are refused while a job is open.
  void SetQueue(const char* queueName);
  // Taken only when the queue's job properties are exactly `size` bytes.
  void SetDriverData(const void* data, ULONG size);
  void SetFaceName(const char* faceName);
  void SetPointSize(LONG points);
  // Landscape whatever the job properties say, from the next OpenJob on.
  void setLandscape(bool landscape) { landscape_ = landscape; }
  bool landscape() const { return landscape_; }
  void setDocumentName(const char* name);
  const char* documentName() const { return documentName_.c_str(); }
  // Where the built-in "PDF" queue writes: a file of its own naming in this folder, or this
  // very file.
  void setOutputFolder(const std::string& folder) { outputFolder_ = folder; }
  void setOutputFile(const std::string& file) { outputFile_ = file; }

  // FALSE when the queue has no description, or the device context, the presentation space or
  // the document cannot be had.
  BOOL OpenJob();
  void CloseJob();
  bool isOpen() const { return open_; }
  // A page turn or the document's delivery to the queue failed since the last OpenJob.
  bool failed() const { return failed_; }
  // Why the last OpenJob or CloseJob failed, when the device said: the file's return code.
  APIRET failureCode() const { return failureCode_; }
  // The file the built-in "PDF" queue wrote the last document into (or failed to): empty for
  // another queue.
  const std::string& outputFileName() const { return outputFileName_; }

  LONG WriteText(const char* text, LONG count) override;
  void NewLine() override;
  void CarriageReturn() override;
  void NewPage() override;
  LONG pageNumber() const override { return pageNumber_; }
  LONG linesPerPage() const override { return linesPerPage_; }
  // Page width over the average character width; 0 without a width.
  LONG Columns() const;
  // The columns the page would have at this size and orientation, from a device context opened
  // to measure only: no document is started. 0 when the queue cannot be opened. Refused (0)
  // while a job is open.
  LONG measureColumns(LONG points, bool landscape);

  // The driver's dialog for the job properties, whose choices stay in this device's copy.
  void JobProperties();

  // The queues one by one, each name cut at its first ";"; null after the last.
  const char* FirstQueue();
  const char* NextQueue();
  const char* DefaultQueue();

  const char* queueName() const { return queueName_.c_str(); }
  bool hasQueueDescription() const { return description() != nullptr; }
  // The queue's job properties; null and 0 without a description.
  const DRIVDATA* driverData() const;
  ULONG driverDataSize() const;
  const char* driverName();
  const char* deviceName();
  const char* printerName();

  // The page and the pen, in pels, as the job sees them.
  LONG pageWidth() const { return pageSize_.cx; }
  LONG pageHeight() const { return pageSize_.cy; }
  LONG top() const { return top_; }
  LONG lineHeight() const { return lineHeight_; }
  LONG averageCharWidth() const { return averageCharWidth_; }
  LONG characterBox() const { return characterBox_; }
  POINTL position() const { return position_; }
  LONG fontId() const { return fontId_; }
  // The open job's presentation space, for a picture drawn between the lines; 0 while closed.
  HPS presentationSpace() const { return open_ ? presentationSpace_ : NULLHANDLE; }

 private:
  void loadQueueDescription();
  // The device context and its presentation space, for a job or for measuring.
  bool openDeviceContext();
  void closeDeviceContext();
  PRQINFO3* description() const;
  void refreshNames();
  void makeReportFont();
  FATTRS matchingOutlineFont() const;
  LONG freeFontId() const;
  void setFontSize(LONG id);
  void readMetrics();
  LONG escape(LONG code);
  void readOutputFileName();

  HAB anchor_;
  HDC deviceContext_ = NULLHANDLE;
  HPS presentationSpace_ = NULLHANDLE;
  LONG left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  SIZEL pageSize_{0, 0};
  LONG copies_ = 1;
  std::string faceName_ = "Courier";
  LONG pointSize_ = 12;
  FATTRS fontAttributes_{};
  bool open_ = false;
  bool landscape_ = false;
  bool aborting_ = false;
  bool failed_ = false;
  APIRET failureCode_ = NO_ERROR;
  std::string outputFileName_;
  LONG lineOnPage_ = 0;
  LONG linesPerPage_ = kLinesBeforeFirstJob;
  LONG pageNumber_ = 0;
  std::string documentName_;
  std::string queueName_;
  std::string defaultQueueName_;
  std::string driverName_;
  std::string deviceName_;
  std::string printerName_;
  std::vector<char> queueDescription_;
  LONG averageCharWidth_ = 0;
  LONG lineHeight_ = 0;
  LONG characterBox_ = 0;
  LONG extraLeading1_ = 0, extraLeading2_ = 0;
  POINTL position_{0, 0};
  LONG fontId_ = -1;
  std::vector<char> queueList_;
  ULONG queueIndex_ = 0;
  ULONG queueCount_ = 0;
  std::string listedQueue_;
  std::string outputFolder_;
  std::string outputFile_;
};
