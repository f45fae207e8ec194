#include "purchasing/EntradaProdutosBO.h"

#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "catalog/products/ProdutoBO.h"
#include "catalog/products/UProduto.h"
#include "purchasing/model/UNfentrcDao.h"

#include <QDate>

using namespace Qt::StringLiterals;

TEntradaProdutosBO &TEntradaProdutosBO::getInstancia()
{
    static TEntradaProdutosBO instancia(TConexao::get().getConn());
    return instancia;
}

std::optional<TColNfentrc> TEntradaProdutosBO::RetornaListaNotas(const QString &pCodEmpresa,
                                                                 const QString &pCodFornec,
                                                                 const QString &pDtIni,
                                                                 const QString &pDtFim,
                                                                 bool pPorEmissao,
                                                                 const QString &pNumeroNota) const
{
    try {
        QStringList partes;
        QList<std::pair<QString, QVariant>> valores;
        if (!pCodEmpresa.trimmed().isEmpty()) {
            partes.append(u"CODEMPRESA = :CODEMPRESA"_s);
            valores.append({u"CODEMPRESA"_s, pCodEmpresa});
        }
        if (!pCodFornec.trimmed().isEmpty()) {
            partes.append(u"CODFORNEC = :CODFORNEC"_s);
            valores.append({u"CODFORNEC"_s, pCodFornec});
        }
        const QDate ini = QDate::fromString(pDtIni, u"dd/MM/yyyy"_s);
        const QDate fim = QDate::fromString(pDtFim, u"dd/MM/yyyy"_s);
        if (ini.isValid() && fim.isValid()) {
            partes.append((pPorEmissao ? u"DT_EMISSAO"_s : u"DT_ENTRADA"_s)
                          + u" BETWEEN :DATAINI AND :DATAFIM"_s);
            valores.append({u"DATAINI"_s, ini});
            valores.append({u"DATAFIM"_s, fim});
        }
        const QString numero = pNumeroNota.trimmed();
        if (!numero.isEmpty()) {
            partes.append(u"(NUMERONF CONTAINING :NUMERO OR NUMERONFORIGINAL CONTAINING :NUMERO)"_s);
            valores.append({u"NUMERO"_s, numero});
        }
        TCondicao condicao(partes.join(u" AND "_s));
        for (const auto &[nome, valor] : valores)
            condicao.Valor(nome, valor);
        return TNfentrcDao(vConexao).FRetornaColecao(condicao);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

std::optional<TNfentrc> TEntradaProdutosBO::RetornaNfEntrc(const QString &pChaveAcesso) const
{
    try {
        TCondicao condicao(u" WHERE NFENTRC.CHAVENFE = :CHAVENFE"_s);
        condicao.Valor(u"CHAVENFE"_s, pChaveAcesso);
        return TNfentrcDao(vConexao).FRetorna(condicao);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar NF por chave de acesso.\r"_s + mensagemDe(e), e);
    }
}

std::optional<TNfentrc> TEntradaProdutosBO::RetornaNfEntrc(const QString &pCodEmpresa,
                                                           const QString &pNumeroNf,
                                                           const QString &pCodFornec) const
{
    try {
        return TNfentrcDao(vConexao).FRetorna(pCodEmpresa, pCodFornec, pNumeroNf);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Falha ao buscar NF de entrada.\r"_s + mensagemDe(e), e);
    }
}

bool TEntradaProdutosBO::ValidaProduto(const TProduto *pProduto, const TCallBack &pCallBack,
                                       bool pValidaBloqueado) const
{
    const auto recusa = [&pCallBack](const QString &pMensagem) {
        if (pCallBack)
            pCallBack(pMensagem);
        return false;
    };
    if (pProduto == nullptr)
        return recusa(u"Produto não cadastrado."_s);
    if (pProduto->Ativo != u"S")
        return recusa(u"Produto "_s + pProduto->Codprod + u" desativado."_s);
    if (pValidaBloqueado && pProduto->Prodbloqueado == u"S")
        return recusa(u"Produto "_s + pProduto->Codprod + u" bloqueado para movimentação."_s);
    if (TProdutoBO(vConexao).ProdutoKit(pProduto->Codprod))
        return recusa(u"Produto "_s + pProduto->Codprod
                      + u" é um kit, não é possível fazer a movimentação do mesmo. Informe os itens que compõem o Kit."_s);
    return true;
}
