#pragma once
// Reading of an NF-e or NFC-e XML (layouts 1.10 to 4.00, bare or inside nfeProc) into the
// document model, and the record layout of the NF-e TXT rendition.
#include "core/xml/pcnLeitor.h"

#include <QString>

class TNFe;

class TNFeR
{
public:
    explicit TNFeR(TNFe &AOwner) : NFe(&AOwner) {}

    TLeitor Leitor;
    TNFe *NFe; // not owned

    /// Reads the document held in Leitor.Arquivo into NFe; returns true or raises (EBase for a
    /// malformed text or a missing Id or version, EConvertError for a malformed date or number,
    /// ERUDiDFeException for an unknown transit-guide kind). On a failure NFe is left as it was.
    /// Groups the document lacks keep the values NFe had.
    bool LerXml();
};

/// The TXT records of a layout ("1.10", "2.00", "3.10" or "4.00"; empty for any other text): one
/// line per record kind, upper-cased, each followed by a line feed and a carriage return.
QString MontarLayoutTXT(const QString &versao);
