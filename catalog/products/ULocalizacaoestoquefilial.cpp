#include "catalog/products/ULocalizacaoestoquefilial.h"

QString TLocalizacaoestoquefilial::HashCode() const
{
    return Codempresa.trimmed() + QString::number(Id_Localizacao);
}

void TColLocalizacaoestoquefilial::Altera(const TLocalizacaoestoquefilial *pLocalizacao)
{
    if (!pLocalizacao)
        return;
    const QString chave = pLocalizacao->HashCode();
    for (TLocalizacaoestoquefilial &localizacao : *this)
        if (localizacao.HashCode() == chave)
            localizacao = *pLocalizacao;
}

void TColLocalizacaoestoquefilial::Deleta(const TLocalizacaoestoquefilial *pLocalizacao,
                                          bool pCancela)
{
    if (!pLocalizacao)
        return;
    const QString chave = pLocalizacao->HashCode();
    for (qsizetype i = 0; i < size(); ++i) {
        if ((*this)[i].HashCode() != chave)
            continue;
        if (!pCancela) {
            removeAt(i);
            return;
        }
        (*this)[i].vStatus = 1;
    }
}
