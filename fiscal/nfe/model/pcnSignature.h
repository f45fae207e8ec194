#pragma once
// The four values of a document's XML signature and the skeleton of its Signature element.
#include "core/xml/pcnGerador.h"

#include <QString>

class TSignature
{
public:
    TSignature() = default;
    // a copy takes the values, not the writer with its output and alerts
    TSignature(const TSignature &pOrigem) { Assign(pOrigem); }
    TSignature &operator=(const TSignature &pOrigem)
    {
        Assign(pOrigem);
        return *this;
    }
    // a document that is moved takes its writer along
    TSignature(TSignature &&) = default;
    TSignature &operator=(TSignature &&) = default;

    TGerador Gerador;
    QString URI;
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;

    void Clear();
    void Assign(const TSignature &pOrigem);
    /// Writes the Signature element into Gerador.ArquivoFormatoXML; true when the writer holds no
    /// alert (alerts of earlier calls are kept).
    bool GerarXML();
};
