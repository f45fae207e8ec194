#include "purchasing/UCreditoFornecedorController.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/data/TFuncoesBD.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/log/ULogBO.h"
#include "core/session/USessao.h"
#include "core/util/Util.FormatoNumero.h"
#include "purchasing/model/UCreditoFornecedorDao.h"
#include "sales/model/UPedidocDaoImpl.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

/// pMensagem (when there is one) and CR, the failure's message, CR and its class name.
[[noreturn]] void relancaCreditoController(const QString &pMensagem, const std::exception &pErro)
{
    const QString prefixo = pMensagem.isEmpty() ? QString() : pMensagem + u'\r';
    lancaMantendoCodigos(prefixo + mensagemDe(pErro) + u'\r' + funcoes::NomeClasseErro(pErro),
                         pErro);
}

template <class F> auto comMensagemCredito(const QString &pMensagem, F pTrabalho)
{
    try {
        return pTrabalho();
    } catch (const std::exception &e) {
        relancaCreditoController(pMensagem, e);
    }
}

TFbConexao &conexaoCredito()
{
    return TConexao::get().getConn();
}

QString chaveLogCredito(const TCreditoFornecedor &c)
{
    return c.CodEmpresa + c.CodFornec + c.TipoDocumento + c.Documento + c.TipoDocumentoBaixa
        + c.DocumentoBaixa + c.TipoRegistro;
}

void registraLogCredito(const TCreditoFornecedor &pCredito, TTipoAcaoLog pAcao,
                        const QString &pObs)
{
    TLogBO::get().RegistraLog(u"CREDITO_FORNECEDOR"_s, chaveLogCredito(pCredito), pAcao, pObs);
}

QString dataCredito(const QDateTime &pData)
{
    return pData.isValid() ? pData.date().toString(u"dd/MM/yyyy"_s) : QString();
}

/// A LIKE pattern that finds pTexto anywhere, its own wildcards taken as plain characters
/// (escape character "\").
QString padraoContemCredito(const QString &pTexto)
{
    QString p;
    for (const QChar c : pTexto) {
        if (c == u'%' || c == u'_' || c == u'\\')
            p += u'\\';
        p += c;
    }
    return u'%' + p + u'%';
}

} // namespace

TCreditoFornecedorController &TCreditoFornecedorController::getInstancia()
{
    static TCreditoFornecedorController instancia;
    return instancia;
}

QString TCreditoFornecedorController::ObsInclusaoExclusao(const TCreditoFornecedor &pCredito,
                                                          bool pInclusao)
{
    const bool credito = pCredito.TipoRegistro == u"C"_s;
    QString obs = pInclusao ? u"Inclusão"_s : u"Exclusão"_s;
    obs += credito ? u" do crédito "_s + pCredito.Documento
                   : u" da baixa de crédito "_s + pCredito.DocumentoBaixa;
    obs += u", do fornecedor "_s + pCredito.CodFornec + u", no valor de R$ "_s
        + TFormatoNumero::FormatFloat(u"0.00"_s, pCredito.Valor_Movimento) + u" na filial "_s
        + pCredito.CodEmpresa + u'.';
    if (!credito)
        obs += u" Baixa referente ao documento "_s + pCredito.Documento + u" da filial "_s
            + pCredito.CodEmpresa + u'.';
    if (pInclusao)
        obs += u"Empresa de origem do crédito:"_s + pCredito.CodEmpresaOrigem + u'.';
    return obs;
}

QString TCreditoFornecedorController::ObsAlteracao(const TCreditoFornecedor &pCredito,
                                                   const TInformacoesCredito &pAnterior)
{
    QString obs = u"Alterações no crédito: "_s;
    if (dataCredito(pAnterior.Data) != dataCredito(pCredito.Data_Movimento))
        obs += u"Data: de "_s + dataCredito(pAnterior.Data) + u" para "_s
            + dataCredito(pCredito.Data_Movimento) + u". "_s;
    const QString valorAntes = TFormatoNumero::FormatFloat(u"0.00"_s, pAnterior.Valor);
    const QString valorDepois = TFormatoNumero::FormatFloat(u"0.00"_s, pCredito.Valor_Movimento);
    if (valorAntes != valorDepois)
        obs += u"Valor: de R$ "_s + valorAntes + u" para "_s + valorDepois + u". "_s;
    if (pAnterior.Historico != pCredito.Historico)
        obs += u"Histórico: de "_s + pAnterior.Historico + u" para "_s + pCredito.Historico
            + u'.';
    return obs.left(250);
}

bool TCreditoFornecedorController::geraCreditoComNotaFiscal(const QString &pNumNf,
                                                            const QString &pSerie,
                                                            const QString &pCliente,
                                                            const QString &pFormulario,
                                                            double pValor)
{
    if (funcoes::AlgumVazio({pNumNf, pSerie, pCliente}) || pValor == 0.0)
        return false;
    return comMensagemCredito(u"Houve um erro ao gerar o crédito a partir da nota fiscal."_s, [&] {
        TSessao &sessao = TSessao::get();
        const QString filial = sessao.Filial().Codempresa;
        const QString usuario = sessao.Usuario().Usuario;
        const QDateTime agora = QDateTime::currentDateTime();
        TCreditoFornecedor c;
        c.Id = RetornaID();
        c.CodEmpresa = filial;
        c.CodEmpresaOrigem = filial;
        c.CodFornec = RetornaFornecedor(pCliente);
        c.TipoDocumento = u"51"_s;
        c.Documento = pNumNf + u'-' + pSerie;
        c.TipoRegistro = u"C"_s;
        c.TipoDocumentoBaixa = u"0"_s;
        c.DocumentoBaixa = u"00000000"_s;
        c.Data_Movimento = agora;
        c.Data_Hora_Inclusao = agora;
        c.Valor_Movimento = pValor;
        c.Valor_Aproveitado = 0.0;
        c.Usuario_Alteracao = usuario;
        c.Usuario_Inclusao = usuario;
        c.Form_Origem_Registro = pFormulario;
        c.Historico = u"REFERENTE À NF DEVOLUÇÃO NÚMERO "_s + pNumNf + u" E SÉRIE "_s + pSerie
            + u'.';
        return Salvar(&c, TOperacao::opIncluir, TInformacoesCredito());
    });
}

bool TCreditoFornecedorController::Salvar(TCreditoFornecedor *pCreditoFornece,
                                          TOperacao pOpcao,
                                          const TInformacoesCredito &pInfoCredito)
{
    if (!pCreditoFornece)
        return false;
    return comMensagemCredito(u"Houve um problema ao salvar o crédito do fornecedor."_s, [&] {
        TCreditoFornecedorDao dao(conexaoCredito());
        const TCreditoFornecedor &c = *pCreditoFornece;
        if (pOpcao == TOperacao::opIncluir) {
            const bool gravou = dao.Insere(*pCreditoFornece);
            if (gravou)
                registraLogCredito(c, TTipoAcaoLog::tpInclusao, ObsInclusaoExclusao(c, true));
            return gravou;
        }
        if (pOpcao == TOperacao::opAlterar) {
            const TCondicao condicao =
                TCondicao(u" WHERE ID = :ID\r\nAND CODEMPRESA = :CODEMPRESA\r\n"
                          "AND TIPODOCUMENTO = :TIPODOCUMENTO\r\nAND DOCUMENTO = :DOCUMENTO\r\n"
                          "AND CODFORNEC = :CODFORNEC\r\nAND TIPOREGISTRO = :TIPOREGISTRO\r\n"
                          "AND TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA\r\n"
                          "AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA\r\n"
                          "AND CODEMPRESAORIGEM = :CODEMPRESAORIGEM"_s)
                    .Valor(u"ID"_s, c.Id)
                    .Valor(u"CODEMPRESA"_s, c.CodEmpresa)
                    .Valor(u"TIPODOCUMENTO"_s, c.TipoDocumento)
                    .Valor(u"DOCUMENTO"_s, c.Documento)
                    .Valor(u"CODFORNEC"_s, c.CodFornec)
                    .Valor(u"TIPOREGISTRO"_s, c.TipoRegistro)
                    .Valor(u"TIPODOCUMENTOBAIXA"_s, c.TipoDocumentoBaixa)
                    .Valor(u"DOCUMENTOBAIXA"_s, c.DocumentoBaixa)
                    .Valor(u"CODEMPRESAORIGEM"_s, c.CodEmpresaOrigem);
            const bool gravou = dao.Atualiza(c, condicao);
            if (gravou)
                registraLogCredito(c, TTipoAcaoLog::tpAlteracao, ObsAlteracao(c, pInfoCredito));
            return gravou;
        }
        return false;
    });
}

bool TCreditoFornecedorController::Excluir(int pIdCredFornece,
                                           const TCreditoFornecedor *pCreditoFornece)
{
    if (pIdCredFornece <= 0)
        return false;
    return comMensagemCredito(u"Houve um problema ao excluir o crédito do fornecedor."_s, [&] {
        TFbConexao &conexao = conexaoCredito();
        TEscopoTransacao transacao(conexao);
        TCreditoFornecedorDao dao(conexao);
        if (!dao.Deleta(TCondicao(u"Where Id = :ID"_s).Valor(u"ID"_s, pIdCredFornece))) {
            transacao.Cancela();
            return false;
        }
        if (pCreditoFornece)
            registraLogCredito(*pCreditoFornece, TTipoAcaoLog::tpExclusao,
                               ObsInclusaoExclusao(*pCreditoFornece, false));
        transacao.Confirma();
        return true;
    });
}

bool TCreditoFornecedorController::InsereColecaoCreditos(TColCreditoFornecedor &pColCreditos)
{
    return comMensagemCredito(
        u"Houve um problema ao salvar a coleção de créditos do fornecedor."_s, [&] {
            const bool gravou = TCreditoFornecedorDao(conexaoCredito()).InsereLista(pColCreditos);
            if (gravou)
                for (const TCreditoFornecedor &c : pColCreditos)
                    registraLogCredito(c, TTipoAcaoLog::tpInclusao, ObsInclusaoExclusao(c, true));
            return gravou;
        });
}

bool TCreditoFornecedorController::ExcluiColecaoCreditos(const TColCreditoFornecedor &pColCreditos)
{
    return comMensagemCredito(u"Houve um problema ao excluir o crédito do fornecedor."_s, [&] {
        TCreditoFornecedorDao dao(conexaoCredito());
        bool resultado = false;
        for (const TCreditoFornecedor &c : pColCreditos) {
            resultado = dao.Deleta(TCondicao(u"Where Id = :ID"_s).Valor(u"ID"_s, c.Id));
            if (resultado)
                registraLogCredito(c, TTipoAcaoLog::tpExclusao, ObsInclusaoExclusao(c, false));
        }
        return resultado;
    });
}

std::optional<TColCreditoFornecedor>
TCreditoFornecedorController::buscaColecaoCreditos(const QString &pCondicao)
{
    return comMensagemCredito(QString(), [&]() -> std::optional<TColCreditoFornecedor> {
        const auto lista = TCreditoFornecedorDao(conexaoCredito()).RetornaLista(TCondicao(pCondicao));
        if (!lista)
            return std::nullopt;
        return TColCreditoFornecedor(lista->cbegin(), lista->cend());
    });
}

std::optional<TColCreditoFornecedor> TCreditoFornecedorController::pesquisaCreditos(
    const QString &pColCodemp, const QString &pCodForn, const QString &pHistorico,
    const QDate &pDataIni, const QDate &pDataFim, double pValorIni, double pValorFim)
{
    return comMensagemCredito(QString(), [&]() -> std::optional<TColCreditoFornecedor> {
        QString texto = u"DATA_MOVIMENTO BETWEEN :DATAINI AND :DATAFIM"_s;
        QList<std::pair<QString, QVariant>> valores{{u"DATAINI"_s, pDataIni},
                                                    {u"DATAFIM"_s, pDataFim}};
        if (!pHistorico.trimmed().isEmpty()) {
            texto += u" AND HISTORICO LIKE :HISTORICO ESCAPE '\\'"_s;
            valores.append({u"HISTORICO"_s, padraoContemCredito(pHistorico)});
        }
        if (!pColCodemp.trimmed().isEmpty()) {
            // the caller's quoted list ('01','02') becomes one bound value per branch
            QStringList nomes;
            for (QString filial : pColCodemp.split(u',')) {
                filial = filial.trimmed();
                if (filial.size() >= 2 && filial.startsWith(u'\'') && filial.endsWith(u'\''))
                    filial = filial.mid(1, filial.size() - 2).replace(u"''"_s, u"'"_s);
                const QString nome = u"CODEMPRESA"_s + QString::number(nomes.size());
                nomes.append(u':' + nome);
                valores.append({nome, filial});
            }
            texto += u" AND CODEMPRESA IN ("_s + nomes.join(u", "_s) + u')';
        }
        if (!pCodForn.trimmed().isEmpty()) {
            texto += u" AND CODFORNEC = :CODFORNEC"_s;
            valores.append({u"CODFORNEC"_s, pCodForn});
        }
        const bool comInicial = pValorIni > 0.001;
        const bool comFinal = pValorFim > 0.001;
        if (comInicial && comFinal) {
            texto += u" AND VALOR_MOVIMENTO BETWEEN :VALORINI AND :VALORFIM"_s;
            valores.append({u"VALORINI"_s, pValorIni});
            valores.append({u"VALORFIM"_s, pValorFim});
        } else if (comInicial) {
            texto += u" AND VALOR_MOVIMENTO > :VALORINI"_s;
            valores.append({u"VALORINI"_s, pValorIni});
        } else if (comFinal) {
            texto += u" AND VALOR_MOVIMENTO < :VALORFIM"_s;
            valores.append({u"VALORFIM"_s, pValorFim});
        }
        TCondicao condicao(texto);
        for (const auto &[nome, valor] : valores)
            condicao.Valor(nome, valor);
        const auto lista = TCreditoFornecedorDao(conexaoCredito()).RetornaLista(condicao);
        if (!lista)
            return std::nullopt;
        return TColCreditoFornecedor(lista->cbegin(), lista->cend());
    });
}

std::optional<TCreditoFornecedor> TCreditoFornecedorController::verificaCreditoExistente(
    const QString &pCodemp, const QString &pCodForn, const QString &pDocto,
    const QString &pTipDoc, const QString &pTipoReg)
{
    if (funcoes::AlgumVazio({pCodemp, pCodForn, pDocto, pTipDoc, pTipoReg}))
        return std::nullopt;
    return comMensagemCredito(QString(), [&] {
        return TCreditoFornecedorDao(conexaoCredito())
            .Retorna(TCondicao(u"CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC "
                               "AND DOCUMENTO = :DOCUMENTO AND TIPODOCUMENTO = :TIPODOCUMENTO "
                               "AND TIPOREGISTRO = :TIPOREGISTRO"_s)
                         .Valor(u"CODEMPRESA"_s, pCodemp)
                         .Valor(u"CODFORNEC"_s, pCodForn)
                         .Valor(u"DOCUMENTO"_s, pDocto)
                         .Valor(u"TIPODOCUMENTO"_s, pTipDoc)
                         .Valor(u"TIPOREGISTRO"_s, pTipoReg));
    });
}

bool TCreditoFornecedorController::verificaPedidoExistente(const QString &pCodEmpresa,
                                                           const QString &pTipoPedido,
                                                           const QString &pCodPedido,
                                                           const QString &pCodFornece)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido, pCodFornece}))
        return false;
    return comMensagemCredito(QString(), [&] {
        return TPedidocDaoImpl(conexaoCredito())
            .verificaPedidoFornecedor(pCodEmpresa, pTipoPedido, pCodPedido, pCodFornece);
    });
}

int TCreditoFornecedorController::notaAproveitouCredito(const QString &pCodEmpresa,
                                                        const QString &pTipoPedido,
                                                        const QString &pCodPedido,
                                                        const QString &pCodCliente)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido, pCodCliente}))
        return 0;
    return comMensagemCredito(
        u"Houve um erro ao verificar se a nota fiscal aproveitou crédito."_s, [&] {
            return TCreditoFornecedorDao(conexaoCredito())
                .documentoAproveitouCredito(pCodEmpresa, pTipoPedido, pCodPedido,
                                            RetornaFornecedor(pCodCliente));
        });
}

bool TCreditoFornecedorController::excluiCreditoDaNota(TFbConexao &pConexao,
                                                       const QString &pCodEmpresa,
                                                       const QString &pTipoPedido,
                                                       const QString &pCodPedido,
                                                       const QString &pCodCliente)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido}))
        return false;
    return comMensagemCredito(u"Houve um erro ao excluir o crédito da nota fiscal."_s, [&] {
        QString texto =
            u"TIPOREGISTRO = 'C' AND EXISTS (SELECT 1 FROM NFSAIDC N "
            "WHERE N.CODEMPRESA = CREDITO_FORNECEDOR.CODEMPRESA "
            "AND N.TIPOPEDIDO = CREDITO_FORNECEDOR.TIPODOCUMENTO "
            "AND CREDITO_FORNECEDOR.DOCUMENTO = TRIM(N.NUMNF) || '-' || TRIM(N.SERIE) "
            "AND N.CODEMPRESA = :CODEMPRESA AND N.TIPOPEDIDO = :TIPOPEDIDO "
            "AND N.CODPEDIDO = :CODPEDIDO AND COALESCE(N.CANCELADO, '') <> 'S')"_s;
        if (!pCodCliente.trimmed().isEmpty())
            texto += u" AND CODFORNEC = :CODFORNEC"_s;
        TCondicao condicao(texto);
        condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
            .Valor(u"TIPOPEDIDO"_s, pTipoPedido)
            .Valor(u"CODPEDIDO"_s, pCodPedido);
        if (!pCodCliente.trimmed().isEmpty())
            condicao.Valor(u"CODFORNEC"_s, RetornaFornecedor(pCodCliente));
        const std::optional<TCreditoFornecedor> credito =
            TCreditoFornecedorDao(pConexao).Retorna(condicao);
        if (!credito)
            return false;
        return Excluir(credito->Id, &*credito);
    });
}

bool TCreditoFornecedorController::AtualizaValorAproveitado(const TCreditoFornecedor *pCredito,
                                                            bool pSoma, double pValorMov)
{
    return comMensagemCredito(QString(), [&] {
        TFbConexao &conexao = conexaoCredito();
        TEscopoTransacao transacao(conexao);
        if (!TCreditoFornecedorDao(conexao).AtualizaValorAproveitado(pCredito, pSoma, pValorMov)) {
            transacao.Cancela();
            return false;
        }
        transacao.Confirma();
        return true;
    });
}

double TCreditoFornecedorController::RetornaSaldo(const TCreditoFornecedor *pCredFornec)
{
    if (!pCredFornec)
        return 0.0;
    return comMensagemCredito(QString(), [&] {
        return TCreditoFornecedorDao(conexaoCredito())
            .RetornaSaldoDocumento(pCredFornec->CodEmpresaOrigem, pCredFornec->TipoDocumento,
                                   pCredFornec->Documento, pCredFornec->CodFornec);
    });
}

double TCreditoFornecedorController::retornaSaldoFornecedor(const QString &pCodfornec)
{
    if (pCodfornec.trimmed().isEmpty())
        return 0.0;
    return comMensagemCredito(QString(), [&] {
        TFbConexao &conexao = conexaoCredito();
        QString filial;
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u"SELECT FIRST 1 USARCREDITOTODASFILIAISFORNECE FROM PARATLM"_s);
        qry.Open();
        if (!qry.Eof() && qry.Fields(0).AsInteger() == 0)
            filial = TSessao::get().Filial().Codempresa;
        return TCreditoFornecedorDao(conexao).retornaSaldoFornecedor(filial, pCodfornec);
    });
}

QString TCreditoFornecedorController::RetornaFornecedor(const QString &pCodCliente)
{
    if (pCodCliente.trimmed().isEmpty())
        return QString();
    QString codigo;
    funcoes::RetornaValorCampo(u"FORNECE"_s, u"CODFORNEC"_s, conexaoCredito(),
                               TCondicao(u"CODCLIENTE = :CODCLIENTE"_s)
                                   .Valor(u"CODCLIENTE"_s, pCodCliente),
                               codigo);
    return codigo;
}

int TCreditoFornecedorController::RetornaID()
{
    return TFuncoesBD::RetornaValorGenerator(conexaoCredito(), u"GEN_CREDITO_FORNECEDOR_ID"_s,
                                             false);
}

TPermissoesBaixaEstorno TCreditoFornecedorController::PermissoesBaixaEstorno()
{
    return comMensagemCredito(QString(), [&] {
        TFbConexao &conexao = conexaoCredito();
        TPermissoesBaixaEstorno permissoes;
        if (!TFuncoesBD::ExisteCampo(conexao, u"CADUSUA"_s, u"BAIXA_CREDITO_FORNECEDOR"_s)
            || !TFuncoesBD::ExisteCampo(conexao, u"CADUSUA"_s, u"ESTORNA_CREDITO_FORNECEDOR"_s))
            return permissoes;
        TQueryBdeDbExpress qry(conexao);
        qry.SQL(u"SELECT BAIXA_CREDITO_FORNECEDOR, ESTORNA_CREDITO_FORNECEDOR FROM CADUSUA "
                "WHERE USUARIO = :USUARIO"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(TSessao::get().Usuario().Usuario);
        qry.Open();
        if (qry.Eof())
            return permissoes;
        const auto direito = [&](int pIndice) {
            return !qry.Fields(pIndice).IsNull() && qry.Fields(pIndice).AsFloat() != 0.0;
        };
        permissoes.Baixa_Credito_Fornecedor = direito(0);
        permissoes.Estorna_Credito_Fornecedor = direito(1);
        return permissoes;
    });
}

bool TCreditoFornecedorController::ValidaDataNota(const QString &pCodemp, const QString &pTipDoc,
                                                  const QString &pDocto,
                                                  const QDate &pDataRefer)
{
    return comMensagemCredito(QString(), [&] {
        TQueryBdeDbExpress qry(conexaoCredito());
        qry.SQL(u"SELECT DATAFATURA FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND FATURADO = 'S'"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodemp);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipDoc);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pDocto);
        qry.Open();
        QDate fatura(1899, 12, 30); // no row or no readable date: date zero
        if (!qry.Eof() && !qry.Fields(0).IsNull()) {
            const QDate lida = qry.Fields(0).AsDateTime().date();
            if (lida.isValid())
                fatura = lida;
        }
        return pDataRefer >= fatura;
    });
}
