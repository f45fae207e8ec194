#include "partners/records/UClienteBO.h"

#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/TFuncoesBD.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/session/USessao.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Criptografia.h"
#include "finance/cheques/UPretercDaoImpl.h"
#include "finance/receivables/UDocurecDao.h"
#include "finance/receivables/UMovirecDao.h"
#include "parameters/company/UParametrosBO.h"
#include "partners/records/UClienteDao.h"
#include "platform/EBase.h"
#include "sales/model/UOs_oscabecalhoDAO.h"
#include "sales/model/UPedidocDaoImpl.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// A column of CLIENTE named by a caller, checked before it goes into a statement.
QString colunaDoClienteBO(TFbConexao &pConexao, const QString &pCampo)
{
    static const QRegularExpression identificador(u"^[A-Za-z_][A-Za-z0-9_$]*$"_s);
    const QString campo = pCampo.trimmed();
    if (!identificador.match(campo).hasMatch()
        || !TFuncoesBD::ExisteCampo(pConexao, u"CLIENTE"_s, campo.toUpper()))
        throw EBase(u"Campo inválido na consulta de clientes: "_s + pCampo);
    return campo.toUpper();
}

/// pErro's message, CR and its class.
[[noreturn]] void relancaClienteBO(const std::exception &pErro)
{
    relancaComMotivo(QString(), pErro);
}

} // namespace

TClienteBO &TClienteBO::getInstancia()
{
    static TClienteBO bo;
    return bo;
}

TFbConexao &TClienteBO::conexao() const
{
    return TConexao::getInstance().getConn();
}

std::optional<TCliente> TClienteBO::RetornaCliente(const QString &pCodcliente) const
{
    return TClienteDao(conexao()).FRetorna(pCodcliente);
}

std::optional<TColCliente> TClienteBO::RetornaClientes(const TCondicao &pCondicao) const
{
    return TClienteDao(conexao()).FRetornaColecao(pCondicao);
}

QVariant TClienteBO::RetornaCampoCliente(const QString &pCodcliente, const QString &pCampo) const
{
    const QString campo =
        pCampo.trimmed() == u"*"_s ? u"*"_s : colunaDoClienteBO(conexao(), pCampo);
    TCondicao condicao;
    const qsizetype igual = pCodcliente.indexOf(u'=');
    if (igual < 0) {
        condicao = TCondicao(u"CODCLIENTE = :CODCLIENTE"_s).Valor(u"CODCLIENTE"_s, pCodcliente);
    } else {
        // A condition on one column, such as CGCCPF = '...': the column is checked and the
        // value bound, so the text never becomes part of the statement.
        const QString coluna = colunaDoClienteBO(conexao(), pCodcliente.left(igual));
        QString valor = pCodcliente.mid(igual + 1).trimmed();
        if (valor.size() >= 2 && valor.startsWith(u'\'') && valor.endsWith(u'\''))
            valor = valor.mid(1, valor.size() - 2).replace(u"''"_s, u"'"_s);
        condicao = TCondicao(coluna + u" = :VALOR"_s).Valor(u"VALOR"_s, valor);
    }
    return TClienteDao(conexao()).RetornaCampoDefault(condicao, campo, QString());
}

void TClienteBO::carregaLista(const QString &pCampos, const TCondicao &pCondicao,
                              TClientDataSet &pClient) const
{
    TClienteDao(conexao()).carregaLista(pCampos, pCondicao, pClient);
}

bool TClienteBO::clientePossuiCredito(const QString &pCodCliente) const
{
    return TClienteDao(conexao()).possuiCredito(pCodCliente);
}

bool TClienteBO::ClienteDesativado(const QString &pCodcliente) const
{
    const std::optional<TCliente> cliente = RetornaCliente(pCodcliente);
    return cliente && cliente->Ativo == u"N"_s;
}

void TClienteBO::DesativaCliente(const QString &pCodCliente) const
{
    TClienteDao dao(conexao());
    std::optional<TCliente> cliente = dao.FRetorna(pCodCliente);
    if (!cliente)
        return;
    cliente->Ativo = u"N"_s;
    dao.FUpdate(*cliente);
}

bool TClienteBO::liberaClienteBloqueadoNaLiquidacao(const QString &pCodCliente,
                                                    const QString &pFilial,
                                                    bool pLiberacaoEspecifica) const
{
    std::optional<TCliente> cliente = RetornaCliente(pCodCliente);
    if (!cliente || cliente->Codcliente.isEmpty() || cliente->Clibloqueado != u"S"_s)
        return false;
    const int libera = TParametrosBO::get().Pararec().LiberaClienteLiquidacao;
    if (libera <= 0)
        return false;
    cliente->Clibloqueado = u"N"_s;
    TClienteDao dao(conexao());
    if (pLiberacaoEspecifica) {
        dao.FUpdate(*cliente);
        return false;
    }
    const QString filial = pFilial.isEmpty()
                               ? QString()
                               : u"que tiveram sua origem na filial \""_s + pFilial + u"\" "_s;
    const QString nome = u"\""_s + cliente->Codcliente + u" - "_s + cliente->Nome + u"\""_s;
    if (libera == 1) {
        if (!TMessageUtil::Pergunta(u"Todos os documentos em atraso do cliente "_s + nome
                                    + u", \r"_s + filial
                                    + u"foram liquidados. Deseja desbloquear o cliente?"_s))
            return false;
        dao.FUpdate(*cliente);
        return true;
    }
    if (libera == 2) {
        dao.FUpdate(*cliente);
        TMessageUtil::Informacao(u"O cliente "_s + nome + u" foi desbloqueado, \r"_s
                                 + u"pois todos os documentos em atraso "_s + filial
                                 + u"foram liquidados."_s);
    }
    return true;
}

bool TClienteBO::ValidarCGCCPFRepetidos(const QString &pCGCCPF, const QString &pCodCliente) const
{
    TClienteDao dao(conexao());
    if (!dao.RetornarBloqueiaCPFCGC())
        return false;
    const std::optional<TCliente> outro = dao.FRetornaCPFCNPJ(pCGCCPF, pCodCliente);
    return outro && outro->Codcliente != pCodCliente;
}

bool TClienteBO::ExisteMovimentacao(const QString &pCodCliente) const
{
    const QString codigo = pCodCliente.trimmed();
    if (codigo.isEmpty() || !TParametrosBO::get().ParaCad().BloqueiaAlteracaoCNPJCPFCliente)
        return false;
    if (clientePossuiCredito(codigo))
        return true;
    if (TMovirecDao(conexao()).FRetorna(
            TCondicao(u"CODCLIENTE = :CODCLIENTE"_s).Valor(u"CODCLIENTE"_s, codigo)))
        return true;
    if (TPedidocDaoImpl(conexao()).FRetorna(TCondicao(u"PEDIDOC.CODCLIENTE = :CODCLIENTE AND "
                                                      "COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'"_s)
                                                .Valor(u"CODCLIENTE"_s, codigo),
                                            false, false))
        return true;
    return TOs_oscabecalhoDAO(conexao())
        .Retorna(TCondicao(u"OS_OSCABECALHO.CODCLIENTE = :CODCLIENTE AND "
                           "COALESCE(OS_OSCABECALHO.STATUSOS, 0) <> 11"_s)
                     .Valor(u"CODCLIENTE"_s, codigo))
        .has_value();
}

TLimiteCredito TClienteBO::retornaLimiteCredito(const QString &pCodCliente, bool pFiltraEmpresa,
                                                int pDiasCheque, int pDiasCarencia) const
{
    TLimiteCredito limite;
    const TLimiteCredito receber = TDocurecDao(conexao()).RetornaLimiteCredito(
        pCodCliente, TSessao::get().Filial().Codempresa, pFiltraEmpresa, pDiasCarencia);
    limite.ValorVencido = receber.ValorVencido;
    limite.ValorTotal = receber.ValorTotal;
    const TLimiteCredito cheques =
        TPretercDaoImpl(conexao()).RetornaLimiteCredito(pCodCliente, pDiasCheque);
    limite.ValorVencido += cheques.ValorVencido;
    limite.ValorTotal += cheques.ValorTotal;
    return limite;
}

void TClienteBO::RetornaValoresEmAberto(const QString &pCodCliente, double &pVlrReceberAberto,
                                        double &pVlrReceberAtrasado, double &pVlrChequeAberto,
                                        double &pVlrChequeAtrasado, bool vOrdemServico) const
{
    TClienteDao(conexao()).RetornaValoresEmAberto(
        TSessao::get().Filial().Codempresa, pCodCliente, TSessao::get().DataServidor().date(),
        pVlrReceberAberto, pVlrReceberAtrasado, pVlrChequeAberto, pVlrChequeAtrasado,
        vOrdemServico);
}

QStringList TClienteBO::TitulosGridPesquisa(const QStringList &pCampos)
{
    const QStringList dicionario = TClienteDao::RetornaDicionario();
    QStringList titulos;
    for (const QString &campo : pCampos) {
        if (campo == u"CIDADE"_s) {
            titulos << u"Nome da Cidade"_s;
            continue;
        }
        if (campo.toUpper() == u"CODCLIENTE"_s) {
            titulos << u"Código"_s;
            continue;
        }
        QString titulo;
        for (const QString &linha : dicionario) {
            const qsizetype igual = linha.indexOf(u'=');
            if (igual > 0 && linha.left(igual).compare(campo, Qt::CaseInsensitive) == 0) {
                titulo = linha.mid(igual + 1);
                break;
            }
        }
        titulos << titulo;
    }
    return titulos;
}

bool TClienteBO::GravaConfiguracaoOstrabank(const QString &pCodCliente, const QString &pToken) const
{
    if (pCodCliente.trimmed().isEmpty() || pToken.trimmed().isEmpty())
        return false;
    try {
        TEscopoTransacao transacao(conexao());
        if (!TClienteDao(conexao()).GravaConfiguracaoOstrabank(pCodCliente, pToken)) {
            transacao.Cancela();
            return false;
        }
        transacao.Confirma();
        return true;
    } catch (const std::exception &e) {
        relancaClienteBO(e);
    }
}

TConfigClienteOstrabank TClienteBO::RetornaConfiguracaoOstrabank(const QString &pCodCliente) const
{
    TConfigClienteOstrabank config;
    if (pCodCliente.trimmed().isEmpty())
        return config;
    try {
        const QString guardado = TClienteDao(conexao()).RetornaConfiguracaoOstrabank(pCodCliente);
        if (guardado.trimmed().isEmpty())
            return config;
        config.Token = guardado;
        const QString texto = Util::Criptografia::TCriptografia::get().decriptaString(guardado);
        config.CodCliente = texto.mid(0, 8);
        bool ok = false;
        config.TipoTaxa = texto.mid(8, 1).toInt(&ok);
        if (!ok)
            throw EBase(u"O tipo de taxa da configuração do cliente não é um número."_s);
        config.ValorTaxa = texto.mid(9, 6).toInt() / 100.0;
        config.ValorMinimo = texto.mid(15, 6).toInt() / 100.0;
        return config;
    } catch (const std::exception &e) {
        relancaClienteBO(e);
    }
}
