#pragma once
// The four values of a document's XML signature and the skeleton of its Signature element.
#include "core/xml/RUDiXmlWriter.h"
#include "core/xml/pcnGerador.h"

#include <QString>

class TRUDiXmlNode;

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

/// Reads a Signature element (or the first Signature inside the element given) into pDestino,
/// the URI as it stands ("#" included); false, and pDestino cleared, when there is none.
bool LerSignature(const TRUDiXmlNode &pNo, TSignature &pDestino);

/// The Signature element of the signature's values for a tree writer; its alerts go to
/// pEscritor.
TRUDiXmlElemento GerarSignature(TRUDiXmlWriter &pEscritor, const TSignature &pSignature);
