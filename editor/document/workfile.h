#pragma once

#include "editor/document/skindocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <variant>

namespace hv {

inline constexpr int workFileLineCount = 351;
// A work file is 351 short lines: a real one is a few kilobytes, and even a path of the system's
// longest on each of its 32 bitmap lines stays far under this. Anything larger is no work file.
inline constexpr qint64 workFileMaxBytes = qint64(1) << 20;

// What the editor shows when a work file cannot be loaded or saved.
inline constexpr char16_t workFileLoadMessage[] = u"Horvane Skin(一時保存) Ver1 のロード中にエラーが発生しました。";
inline constexpr char16_t workFileSaveMessage[] = u"Horvane Skin(一時保存) Ver1 の保存中にエラーが発生しました。";

// Why a work file was refused.
struct WorkFileFault
{
    int line = 0;   // the line at fault, from 1; 0 when no one line is (unreadable, too short)
    QString detail; // for people: "line 35: \"7x\" is not an integer"
};

// The 351 lines of the fields, in work file order.
QStringList workFileLines(const SkinDocumentFields &fields);

// The fields the lines hold, or the first line that does not parse. Lines after 351 are ignored.
std::variant<SkinDocumentFields, WorkFileFault> parseWorkFileLines(const QStringList &lines);
// As parseWorkFileLines over the bytes of a file (UTF-8; CR LF, LF or CR).
std::variant<SkinDocumentFields, WorkFileFault> parseWorkFile(const QByteArray &bytes);

struct WorkFileResult
{
    bool ok = true;
    QString message; // the editor's message box text; empty on success
    WorkFileFault fault;
};

// Replaces the file at path with the document's lines, atomically, and makes it the document's
// work file. On failure nothing changes, on disk or in the document.
WorkFileResult saveWorkFile(SkinDocument &document, const QString &path);

// Takes the fields of the work file at path and makes it the document's work file. The whole
// file is checked first: on failure the document stays exactly as it was.
WorkFileResult loadWorkFile(SkinDocument &document, const QString &path);

} // namespace hv
