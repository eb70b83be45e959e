#pragma once
#include "core/Rtf.h"

#include <QByteArray>

class QTextDocument;

// Shows an RTF document in a text document, as the rich-text box of the
// about box does. An empty or non-RTF input leaves the document empty.
namespace LecteurRtf {

void remplir(QTextDocument& document, const Rtf::Document& rtf);
// Reads the bytes and fills the document; false when they are not RTF.
bool charger(QTextDocument& document, const QByteArray& octets);

} // namespace LecteurRtf
