#pragma once
// Reads the NF-e INI form (one section per group of the layout, numbered sections for the lists)
// into a document. Outside programs hand notes to the component in this form.
#include "fiscal/nfe/model/RUDiNFe.Classes.h"

#include <QString>

class TNFeIniReader
{
public:
    explicit TNFeIniReader(TNFe &ANFe)
        : m_nfe(ANFe)
    {}

    TNFe &NFe() { return m_nfe; }
    /// The default of infNFe versao.
    TpcnVersaoDF VersaoDF = TpcnVersaoDF::ve200;
    /// The defaults of tpAmb and tpEmis, as their codes.
    int Ambiente = 0;
    int tpEmis = 0;

    /// AIniString is the INI text itself or the name of a file holding it. The document is not
    /// cleared: read into a fresh one. Raises on a bad date, a strict code outside its list or a
    /// strict integer that is none, leaving the document filled up to that key.
    bool LerIni(const QString &AIniString);

private:
    TNFe &m_nfe; // not owned
};
