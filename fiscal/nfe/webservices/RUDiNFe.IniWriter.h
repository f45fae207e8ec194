#pragma once
// Writes a document in the NF-e INI form that TNFeIniReader takes back. Numbers and dates go in
// the Brazilian forms (comma decimals, dd/mm/yyyy) whatever the workstation's settings, so that
// a text written on one machine reads the same on another.
#include "fiscal/nfe/model/RUDiNFe.Classes.h"

#include <QString>

class TNFeIniWriter
{
public:
    explicit TNFeIniWriter(const TNFe &ANFe)
        : FNFe(ANFe)
    {}

    /// The INI text of the document, CR LF after every line and no blank line. Raises
    /// ERUDiNFeException "NFe Inconsistente para gerar INI. ..." and writes nothing when the
    /// access key is invalid or a list holds more entries than its section number can count.
    QString GravarIni() const;

private:
    const TNFe &FNFe; // not owned
};
