#include "catalog/products/URelacaoLocalizacaoProduto.h"

QString TRelacaoLocalizacaoProduto::HashCode() const
{
    return Codempresa.trimmed() + QString::number(Id_Localizacao) + CodProd.trimmed()
           + CodGrade.trimmed() + CodLote.trimmed();
}

void TColRelacaoLocalizacaoProduto::Altera(const TRelacaoLocalizacaoProduto &pRelacao)
{
    const QString chave = pRelacao.HashCode();
    for (TRelacaoLocalizacaoProduto &relacao : *this)
        if (relacao.HashCode() == chave)
            relacao = pRelacao;
}

void TColRelacaoLocalizacaoProduto::Deleta(const TRelacaoLocalizacaoProduto &pRelacao,
                                           bool pCancela)
{
    const QString chave = pRelacao.HashCode();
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
