#include "sales/PrecoBO.h"

#include <QLocale>

using namespace Qt::StringLiterals;

double TPrecoBO::RetornaPrecoEspecial(const QString &pCodgrade, const QString &pCodcliente,
                                      QString &xDescPreco,
                                      const std::optional<TColPrecosespeciais> &pColPrazoespecial,
                                      const QString &pTipodevenda, const QString &pClassific)
{
    if (!pColPrazoespecial || pCodgrade.trimmed().isEmpty())
        return 0;
    const QString classe = u"CLCLI"_s + pClassific.trimmed();
    const QString tipoVenda = u"TVEN"_s + pTipodevenda.trimmed();
    for (const TPrecosespeciais &preco : *pColPrazoespecial) {
        if (preco.Codgrade != pCodgrade)
            continue;
        QString motivo;
        if (preco.Codcliente_status == pCodcliente)
            motivo = u"cliente"_s;
        else if (preco.Codcliente_status == u"ZZZZZZZZ"_s)
            motivo = u"período"_s;
        else if (preco.Codcliente_status == classe)
            motivo = u"classificação do cliente"_s;
        else if (preco.Codcliente_status == tipoVenda)
            motivo = u"tipo de venda"_s;
        else
            continue;
        xDescPreco = u"Preço especial por "_s + motivo + u", válido até: "_s +
                     QLocale(QLocale::Portuguese, QLocale::Brazil)
                         .toString(preco.Datafinal, u"dd/MM/yyyy"_s) +
                     u'.';
        return preco.Preco;
    }
    return 0;
}
