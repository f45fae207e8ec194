#include "sales/model/UDocumentokit.h"

#include "platform/EBase.h"

using namespace Qt::StringLiterals;

std::shared_ptr<TDocumentokit> TColDocumentokit::FRetorna(qsizetype pIndex) const
{
    if (pIndex < 0 || pIndex >= size())
        throw EBase(u"Índice da lista fora dos limites (%1)."_s.arg(pIndex));
    return at(pIndex);
}

void TColDocumentokit::Remover(const std::shared_ptr<TDocumentokit> &pKit)
{
    removeOne(pKit);
}

std::shared_ptr<TDocumentokit> TColDocumentokit::getDocumentoPeloIdKit(int pIdkit) const
{
    std::shared_ptr<TDocumentokit> resultado;
    for (const auto &kit : *this)
        if (kit && kit->Idseqkit == pIdkit)
            resultado = kit;
    return resultado;
}

bool TColDocumentokit::JaExisteOKitNaColecao(int pIdKit, int pIdSeqKit) const
{
    for (const auto &kit : *this)
        if (kit && kit->Id_kit == pIdKit && kit->Idseqkit == pIdSeqKit)
            return true;
    return false;
}
