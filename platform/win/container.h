// The container (WC_CONTAINER) in detail view: records the owner allocates with extra bytes,
// columns that read their texts in place through offsets into the records, a title, a split bar
// with a left pane, and record emphasis for selection.
#pragma once

#include "platform/win/pm_types.h"

// Container styles.
inline constexpr ULONG CCS_EXTENDSEL = 0x0001;
inline constexpr ULONG CCS_MULTIPLESEL = 0x0002;
inline constexpr ULONG CCS_SINGLESEL = 0x0004;
inline constexpr ULONG CCS_AUTOPOSITION = 0x0008;
inline constexpr ULONG CCS_VERIFYPOINTERS = 0x0010;
inline constexpr ULONG CCS_READONLY = 0x0020;
inline constexpr ULONG CCS_MINIRECORDCORE = 0x0040;

// Record emphasis.
inline constexpr ULONG CRA_SELECTED = 0x00000001;
inline constexpr ULONG CRA_CURSORED = 0x00000004;

// Views and attributes of CNRINFO's flWindowAttr.
inline constexpr ULONG CV_TEXT = 0x00000001;
inline constexpr ULONG CV_NAME = 0x00000002;
inline constexpr ULONG CV_ICON = 0x00000004;
inline constexpr ULONG CV_DETAIL = 0x00000008;
inline constexpr ULONG CA_CONTAINERTITLE = 0x00000200;
inline constexpr ULONG CA_TITLESEPARATOR = 0x00000400;
inline constexpr ULONG CA_TITLELEFT = 0x00000800;
inline constexpr ULONG CA_TITLERIGHT = 0x00001000;
inline constexpr ULONG CA_TITLECENTER = 0x00002000;
inline constexpr ULONG CA_DETAILSVIEWTITLES = 0x00008000;
inline constexpr ULONG CA_TITLEREADONLY = 0x00080000;

// CM_SETCNRINFO: which CNRINFO fields to take.
inline constexpr ULONG CMA_PFIELDINFOLAST = 0x0002;
inline constexpr ULONG CMA_CNRTITLE = 0x0008;
inline constexpr ULONG CMA_FLWINDOWATTR = 0x0010;
inline constexpr ULONG CMA_XVERTSPLITBAR = 0x4000;

// Positions, walks and removal flags.
inline constexpr USHORT CMA_TOP = 0x0001;
inline constexpr USHORT CMA_BOTTOM = 0x0002;
inline constexpr USHORT CMA_FIRST = 0x0010;
inline constexpr USHORT CMA_LAST = 0x0020;
inline constexpr USHORT CMA_END = 0x0040;
inline constexpr USHORT CMA_PREV = 0x0080;
inline constexpr USHORT CMA_NEXT = 0x0100;
inline constexpr USHORT CMA_ITEMORDER = 0x0001;
inline constexpr USHORT CMA_FREE = 0x0001;
inline constexpr USHORT CMA_REPOSITION = 0x0002;
inline constexpr USHORT CMA_NOREPOSITION = 0x0004;
inline constexpr USHORT CMA_TEXTCHANGED = 0x0008;
// QUERYRECORDRECT's extents; in detail view each gives the record's row in the pane.
inline constexpr ULONG CMA_ICON = 0x0001;
inline constexpr ULONG CMA_TEXT = 0x0002;

// Column data and title attributes.
inline constexpr ULONG CFA_LEFT = 0x00000001;
inline constexpr ULONG CFA_RIGHT = 0x00000002;
inline constexpr ULONG CFA_CENTER = 0x00000004;
inline constexpr ULONG CFA_TOP = 0x00000008;
inline constexpr ULONG CFA_VCENTER = 0x00000010;
inline constexpr ULONG CFA_BOTTOM = 0x00000020;
inline constexpr ULONG CFA_INVISIBLE = 0x00000040;
inline constexpr ULONG CFA_SEPARATOR = 0x00000200;
inline constexpr ULONG CFA_HORZSEPARATOR = 0x00000400;
inline constexpr ULONG CFA_STRING = 0x00000800;
inline constexpr ULONG CFA_FIREADONLY = 0x00008000;
inline constexpr ULONG CFA_FITITLEREADONLY = 0x00010000;
// The layer's own: the column's texts are figures written with '.' and ',', which it shows in
// the marks CM_SETFIGUREMARKS gave (the records' texts stay as they are).
inline constexpr ULONG CFA_FIGURE = 0x01000000;

inline constexpr ULONG CM_ALLOCDETAILFIELDINFO = 0x0330;
inline constexpr ULONG CM_ALLOCRECORD = 0x0331;
inline constexpr ULONG CM_FREEDETAILFIELDINFO = 0x0335;
inline constexpr ULONG CM_FREERECORD = 0x0336;
inline constexpr ULONG CM_INSERTDETAILFIELDINFO = 0x0338;
inline constexpr ULONG CM_INSERTRECORD = 0x0339;
inline constexpr ULONG CM_INVALIDATEDETAILFIELDINFO = 0x033a;
inline constexpr ULONG CM_INVALIDATERECORD = 0x033b;
inline constexpr ULONG CM_QUERYCNRINFO = 0x033d;
inline constexpr ULONG CM_QUERYDETAILFIELDINFO = 0x033e;
inline constexpr ULONG CM_QUERYRECORD = 0x0340;
inline constexpr ULONG CM_QUERYRECORDEMPHASIS = 0x0341;
// mp1 the RECTL it fills in the container's coordinates, mp2 a QUERYRECORDRECT.
inline constexpr ULONG CM_QUERYRECORDRECT = 0x0343;
inline constexpr ULONG CM_REMOVERECORD = 0x0346;
inline constexpr ULONG CM_SETCNRINFO = 0x0349;
inline constexpr ULONG CM_SETRECORDEMPHASIS = 0x034a;
// The layer's own: mp1 is MPFROM2SHORT(decimal mark, group mark), two different ASCII
// characters, that CFA_FIGURE columns show for '.' and ','; MPFROM2SHORT('.', ',') or 0 shows
// the texts as they are.
inline constexpr ULONG CM_SETFIGUREMARKS = 0x0390;
// The layer's own, for the owner while it hears CN_CONTEXTMENU: TRUE when the pointer asked for
// the menu (WM_CONTEXTMENU's fPointer), FALSE for a key, which wants the menu by the cursor.
inline constexpr ULONG CM_QUERYCONTEXTFROMPOINTER = 0x0392;

inline constexpr USHORT CN_ENTER = 106;
inline constexpr USHORT CN_EMPHASIS = 108;
inline constexpr USHORT CN_KILLFOCUS = 109;
inline constexpr USHORT CN_SETFOCUS = 110;
inline constexpr USHORT CN_HELP = 118;
inline constexpr USHORT CN_CONTEXTMENU = 119;

using HPOINTER = LHANDLE;

// A record; the owner's extra bytes follow it directly.
struct MINIRECORDCORE {
  ULONG cb;
  ULONG flRecordAttr;
  POINTL ptlIcon;
  MINIRECORDCORE* preccNextRecord;
  PSZ pszIcon;
  HPOINTER hptrIcon;
};
using PMINIRECORDCORE = MINIRECORDCORE*;

struct FIELDINFO {
  ULONG cb;
  ULONG flData;
  ULONG flTitle;
  PVOID pTitleData;
  ULONG offStruct;  // where the column's data lies in a record; for CFA_STRING, a PSZ
  PVOID pUserData;
  FIELDINFO* pNextFieldInfo;
  ULONG cxWidth;  // 0: as wide as its widest text
};
using PFIELDINFO = FIELDINFO*;

struct CNRINFO {
  ULONG cb;
  PVOID pSortRecord;
  PFIELDINFO pFieldInfoLast;  // last column of the left pane
  PFIELDINFO pFieldInfoObject;
  PSZ pszCnrTitle;
  ULONG flWindowAttr;
  POINTL ptlOrigin;
  ULONG cDelta;
  ULONG cRecords;
  SIZEL slBitmapOrIcon;
  SIZEL slTreeBitmapOrIcon;
  HBITMAP hbmExpanded;
  HBITMAP hbmCollapsed;
  HPOINTER hptrExpanded;
  HPOINTER hptrCollapsed;
  LONG cyLineSpacing;
  LONG cxTreeIndent;
  LONG cxTreeLine;
  ULONG cFields;
  LONG xVertSplitbar;
};
using PCNRINFO = CNRINFO*;

struct RECORDINSERT {
  ULONG cb;
  PMINIRECORDCORE pRecordOrder;  // CMA_FIRST or CMA_END as a pointer, or the record to follow
  PMINIRECORDCORE pRecordParent;
  ULONG fInvalidateRecord;
  ULONG zOrder;
  ULONG cRecordsInsert;
};

struct FIELDINFOINSERT {
  ULONG cb;
  PFIELDINFO pFieldInfoOrder;  // CMA_FIRST or CMA_END as a pointer, or the column to follow
  ULONG fInvalidateFieldInfo;
  ULONG cFieldInfoInsert;
};

// CN_ENTER's mp2.
struct NOTIFYRECORDENTER {
  HWND hwndCnr;
  ULONG fKey;  // TRUE for the Enter key, FALSE for a double click
  PMINIRECORDCORE pRecord;
};

// CM_QUERYRECORDRECT's mp2.
struct QUERYRECORDRECT {
  ULONG cb;
  PMINIRECORDCORE pRecord;
  ULONG fRightSplitWindow;  // TRUE for the pane right of the split bar
  ULONG fsExtent;
};

// The walk constants travel in the pointer parameters.
inline PMINIRECORDCORE recordOrder(USHORT cma) {
  return reinterpret_cast<PMINIRECORDCORE>(static_cast<std::uintptr_t>(cma));
}
inline PFIELDINFO fieldOrder(USHORT cma) {
  return reinterpret_cast<PFIELDINFO>(static_cast<std::uintptr_t>(cma));
}

namespace pm {
MRESULT containerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
}
