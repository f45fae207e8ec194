#include "sales/model/UPedidocDaoImpl.h"

#include "catalog/products/UGradeDaoImpl.h"
#include "core/data/CarregaDataSet.h"
#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/StoredProcBdeDbExpress.h"
#include "core/data/TFuncoesBD.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/session/USessao.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "parameters/company/UCdopercDao.h"
#include "parameters/company/UFiliaisDao.h"
#include "partners/records/UClienteDao.h"
#include "partners/records/UTransptDao.h"
#include "partners/records/UVendedorDaoImpl.h"
#include "platform/EBase.h"
#include "purchasing/model/UNfentrcDao.h"
#include "sales/UVenda.h"
#include "sales/model/UPedidoiDaoImpl.h"
#include "sales/model/USelecaoDoctoOrigem.h"
#include "sales/model/UTipovendaDao.h"
#include "sales/model/UVendaPerdidaDao.h"

#include <QHash>
#include <QTime>

#include <array>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

const QString g_classePedidoc = u"TPedidocDaoImpl"_s;

using TMembro =
    std::variant<QString TPedidoc::*, double TPedidoc::*, int TPedidoc::*,
                 QDateTime TPedidoc::*, bool TPedidoc::*, TTipoDocumentoPedido TPedidoc::*,
                 TTipoDesconto TPedidoc::*>;

enum class TGenero { Texto, Memo, Outro };

struct TColunaPedido
{
    QStringView nome;
    TMembro membro;
    TGenero genero = TGenero::Outro;
};

constexpr TGenero T = TGenero::Texto;

// Every column of the header the insert writes; the update writes all but the key.
const std::array<TColunaPedido, 145> g_colunasPedidoc = {{
    {u"CODEMPRESA", &TPedidoc::Codempresa, T},
    {u"CODEMPRESAORC", &TPedidoc::Codempresaorc, T},
    {u"CODCLIENTE", &TPedidoc::Codcliente, T},
    {u"CODCLIENTE2", &TPedidoc::Codcliente2, T},
    {u"CODVENDEDOR", &TPedidoc::Codvendedor, T},
    {u"CODVENDEDOR2", &TPedidoc::Codvendedor2, T},
    {u"CODTVENDA", &TPedidoc::Codtvenda, T},
    {u"TIPOPEDIDO", &TPedidoc::Tipopedido, T},
    {u"CODPEDIDO", &TPedidoc::Codpedido, T},
    {u"DATAPEDIDO", &TPedidoc::Datapedido},
    {u"CODPRAZO", &TPedidoc::Codprazo, T},
    {u"FATURADO", &TPedidoc::Faturado, T},
    {u"COMISSAO", &TPedidoc::Comissao},
    {u"DESCONTOPERC", &TPedidoc::Descontoperc},
    {u"CODTRANSPT", &TPedidoc::Codtranspt, T},
    {u"OBSERVACAO1", &TPedidoc::Observacao1, T},
    {u"CODOPER", &TPedidoc::Codoper, T},
    {u"PEDIDOCLIENTE", &TPedidoc::Pedidocliente, T},
    {u"TURNO", &TPedidoc::Turno, T},
    {u"DATAFATURA", &TPedidoc::Datafatura},
    {u"CODORC", &TPedidoc::Codorc, T},
    {u"FRETE", &TPedidoc::Frete},
    {u"DESCONTOVLR", &TPedidoc::Descontovlr},
    {u"DATAENTREGA", &TPedidoc::Dataentrega},
    {u"HORAENTREGA", &TPedidoc::Horaentrega, T},
    {u"VLRTICKET", &TPedidoc::Vlrticket},
    {u"VLRACRESCIMO", &TPedidoc::Vlracrescimo},
    {u"JUROS", &TPedidoc::Juros},
    {u"CODPEDIDOVENDA", &TPedidoc::Codpedidovenda, T},
    {u"CODPEDIDOTROCA", &TPedidoc::Codpedidotroca, T},
    {u"CODPEDIDOORIGINAL", &TPedidoc::Codpedidooriginal, T},
    {u"DESCONTOTROCA", &TPedidoc::Descontotroca},
    {u"TIPOPEDIDOIMPORTADO", &TPedidoc::Tipopedidoimportado, T},
    {u"CODPEDIDOIMPORTADO", &TPedidoc::Codpedidoimportado, T},
    {u"CODEMPRESAIMPORTADO", &TPedidoc::CodEmpresaImportado, T},
    {u"FATURADOPELANF", &TPedidoc::FaturadoPelaNF},
    {u"CODROTA", &TPedidoc::Codrota, T},
    {u"COMISSAO2", &TPedidoc::Comissao2},
    {u"OUTRASDESPESAS", &TPedidoc::Outrasdespesas},
    {u"SEGURO", &TPedidoc::Seguro},
    {u"TIPOFRETE", &TPedidoc::Tipofrete, T},
    {u"STATUSPEDIDO", &TPedidoc::Statuspedido, T},
    {u"CODPEDIDODEVOLUCAO", &TPedidoc::Codpedidodevolucao, T},
    {u"TIPOPEDIDODEVOLUCAO", &TPedidoc::Tipopedidodevolucao, T},
    {u"TOTALPEDIDO", &TPedidoc::Totalpedido},
    {u"DESCPERMUTA", &TPedidoc::Descpermuta},
    {u"DESCCREDITO", &TPedidoc::Desccredito},
    {u"DATAPOSPAGO", &TPedidoc::Datapospago},
    {u"DESCPERCTROCA", &TPedidoc::Descperctroca},
    {u"DESCFINANCEIRO", &TPedidoc::Descfinanceiro},
    {u"USUARIO", &TPedidoc::Usuario, T},
    {u"HORA", &TPedidoc::Hora, T},
    {u"CONTROLE", &TPedidoc::Controle, T},
    {u"TIPODOCTO", &TPedidoc::Tipodocto, T},
    {u"CODCONTENTREGA", &TPedidoc::Codcontentrega, T},
    {u"OBSERVACAO2", &TPedidoc::Observacao2, T},
    {u"OBSERVACAO3", &TPedidoc::Observacao3, T},
    {u"VEZESIMPRESSO", &TPedidoc::Vezesimpresso},
    {u"TIPOENCERRAMENTO", &TPedidoc::Tipoencerramento},
    {u"CODIGOMIDIA", &TPedidoc::Codigomidia, T},
    {u"NUMCUPOM", &TPedidoc::Numcupom, T},
    {u"MAQUINA", &TPedidoc::Maquina, T},
    {u"CODPROJ", &TPedidoc::Codproj},
    {u"TRANSITO", &TPedidoc::Transito, T},
    {u"QTDFRETE", &TPedidoc::Qtdfrete},
    {u"CODLOCAL", &TPedidoc::Codlocal, T},
    {u"FLAGINTEGRACAO", &TPedidoc::Flagintegracao, T},
    {u"CODSTATUSPEDIDO", &TPedidoc::Codstatuspedido, T},
    {u"DATAPREVISTAENTREGA", &TPedidoc::Dataprevistaentrega},
    {u"DATAENTREGARECEITA", &TPedidoc::Dataentregareceita},
    {u"QTDEIMPRESSAO", &TPedidoc::Qtdeimpressao},
    {u"OCCLIENTE", &TPedidoc::Occliente, T},
    {u"PRIORIDADEENTREGA", &TPedidoc::Prioridadeentrega, T},
    {u"OBSERVACAO", &TPedidoc::Observacao, TGenero::Memo},
    {u"USUARIOLIBERACAO", &TPedidoc::Usuarioliberacao, T},
    {u"QUEMCOMPROU", &TPedidoc::Quemcomprou, T},
    {u"DESCONTOANTERIOR", &TPedidoc::Descontoanterior},
    {u"ACRESCIMOANTERIOR", &TPedidoc::Acrescimoanterior},
    {u"REGISTROEMUSO", &TPedidoc::Registroemuso, T},
    {u"USADOPOR", &TPedidoc::Usadopor, T},
    {u"USUARIOWINDOWS", &TPedidoc::UsuarioWindows, T},
    {u"NOMEMAQUINA", &TPedidoc::NomeMaquina, T},
    {u"HASHMAQUINA", &TPedidoc::HashMaquina, T},
    {u"APLICATIVOUSANDOREGISTRO", &TPedidoc::AplicativoUsandoRegistro, T},
    {u"SISTEMAORIGEM", &TPedidoc::Sistemaorigem, T},
    {u"PEDIDOCOMPRA", &TPedidoc::Pedidocompra, T},
    {u"ESPELHODAV", &TPedidoc::Espelhodav, T},
    {u"COODAVIMPFISCAL", &TPedidoc::Coodavimpfiscal, T},
    {u"DEVOLNUMORDMOVIREC", &TPedidoc::Devolnumordmovirec, T},
    {u"IDPEDIDOECOM", &TPedidoc::Idpedidoecom},
    {u"CODPEDIDOECOM", &TPedidoc::Codpedidoecom, T},
    {u"DATASINCECOM", &TPedidoc::Datasincecom},
    {u"DATAFINALIZAPEDIDOECOM", &TPedidoc::Datafinalizapedidoecom},
    {u"STATUSPEDIDOECOM", &TPedidoc::Statuspedidoecom, T},
    {u"DATAENVIOPEDIDOECOM", &TPedidoc::Dataenviopedidoecom},
    {u"CODRASTREIAECOM", &TPedidoc::Codrastreiaecom, T},
    {u"CODRETORNOENVIOECOM", &TPedidoc::Codretornoenvioecom, T},
    {u"NOMEDESTECOM", &TPedidoc::Nomedestecom, T},
    {u"IMPRESSAOCOMPVENDA", &TPedidoc::Impressaocompvenda},
    {u"DTVALIDADEDOCTO", &TPedidoc::Dtvalidadedocto},
    {u"TIPODAV", &TPedidoc::Tipodav, T},
    {u"ID_DAVPV", &TPedidoc::Id_davpv, T},
    {u"CODORCAMENTOSELFCOLOR", &TPedidoc::CodOrcamentoSelfColor, T},
    {u"DATAORCAMENTOSELFCOLOR", &TPedidoc::DataOrcamentoSelfColor},
    {u"NUMNFORIGCOMPL", &TPedidoc::NumNFOrigCompl, T},
    {u"CONFERIDO", &TPedidoc::Conferido, T},
    {u"DESCONTOATACADO", &TPedidoc::DescontoAtacado},
    {u"CODCNAE", &TPedidoc::CodCNAE, T},
    {u"CODORCAMENTOSHOTCOLOR", &TPedidoc::CodOrcamentoShotColor, T},
    {u"DATAORCAMENTOSHOTCOLOR", &TPedidoc::DataOrcamentoShotColor},
    {u"TRUNCAVALOR", &TPedidoc::TruncaValor},
    {u"TIPODOCUMENTOPEDIDO", &TPedidoc::TipoDocumentoPedido},
    {u"DESTINOPEDIDO", &TPedidoc::DestinoPedido},
    {u"CONTROLEENTREGA", &TPedidoc::ControleEntrega},
    {u"VALORRESTITUICAOICMSST", &TPedidoc::Valorrestituicaoicmsst},
    {u"CODTURNO", &TPedidoc::CodTurno, T},
    {u"IDPRECLIENTE", &TPedidoc::Idprecliente, T},
    {u"CODOPERIMPOSTOSPREVENDA", &TPedidoc::CodoperImpostosPrevenda, T},
    {u"TOTALIMPOSTOSPREVENDA", &TPedidoc::TotalImpostosPrevenda},
    {u"TIPODESCONTO", &TPedidoc::TipoDesconto},
    {u"PERCENTUALDESCONTO", &TPedidoc::PercentualDesconto},
    {u"NUMEROCTEANULACAO", &TPedidoc::NumeroCTEAnulacao, T},
    {u"SERIECTEANULACAO", &TPedidoc::SerieCTEAnulacao, T},
    {u"VALORCTEANULACAO", &TPedidoc::ValorCTEAnulacao},
    {u"FRETEINCIDEDESCACRESDAV", &TPedidoc::FreteIncideDescAcresDAV},
    {u"USUARIOQUECANCELOU", &TPedidoc::UsuarioQueCancelou, T},
    {u"DATACANCELAMENTO", &TPedidoc::DataCancelamento},
    {u"HORACANCELAMENTO", &TPedidoc::HoraCancelamento, T},
    {u"CODMOTIVONAOVENDA", &TPedidoc::CodMotivoNaoVenda, T},
    {u"VERSAO", &TPedidoc::Versao, T},
    {u"DOCTOEXPIRADOCANCELADO", &TPedidoc::Doctoexpiradocancelado},
    {u"CEP_LOCAL_ENTREGA", &TPedidoc::Cep_Local_Entrega, T},
    {u"ENDERECO_LOCAL_ENTREGA", &TPedidoc::Endereco_Local_Entrega, T},
    {u"NUMERO_LOCAL_ENTREGA", &TPedidoc::Numero_Local_Entrega, T},
    {u"COMPLEMENTO_LOCAL_ENTREGA", &TPedidoc::Complemento_Local_Entrega, T},
    {u"BAIRRO_LOCAL_ENTREGA", &TPedidoc::Bairro_Local_Entrega, T},
    {u"ESTADO_LOCAL_ENTREGA", &TPedidoc::Estado_Local_Entrega, T},
    {u"CODCIDADE_LOCAL_ENTREGA", &TPedidoc::CodCidade_Local_Entrega, T},
    {u"PEDIDOSSAIDA", &TPedidoc::PedidosSaida, T},
    {u"LANCAMENTO_SAIDA_DAVPV", &TPedidoc::Lancamento_Saida_DavPv},
    {u"USUARIOLIBEROUREGISTROEMUSO", &TPedidoc::UsuarioLiberouRegistroEmUso, T},
    {u"POSSUI_ITEM_FINANCEIRO", &TPedidoc::Possui_Item_Financeiro},
    {u"STATUS_PRE_VENDA1", &TPedidoc::Status_Pre_Venda1},
    {u"STATUS_PRE_VENDA2", &TPedidoc::Status_Pre_Venda2},
    {u"SENHA_VENDEDOR_INFORMADA", &TPedidoc::Senha_Vendedor_Informada},
}};

const QStringList g_chaves = {u"CODEMPRESA"_s, u"TIPOPEDIDO"_s, u"CODPEDIDO"_s};
const QString g_condicaoChave =
    u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"_s;

const QHash<QString, qsizetype> &indicePorNome()
{
    static const QHash<QString, qsizetype> indice = [] {
        QHash<QString, qsizetype> h;
        for (size_t i = 0; i < g_colunasPedidoc.size(); ++i)
            h.insert(g_colunasPedidoc[i].nome.toString(), qsizetype(i));
        return h;
    }();
    return indice;
}

void ligaChave(TQueryBdeDbExpress &pQry, const QString &pCodempresa, const QString &pTipopedido,
               const QString &pCodpedido)
{
    pQry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    pQry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipopedido);
    pQry.ParamByName(u"CODPEDIDO"_s).AsString(pCodpedido);
}

QString codigoDaFilial(const TPedidoc &pPedido)
{
    return pPedido.Filial ? pPedido.Filial->Codempresa : QString();
}

/// Where each column of the header sits in the result (-1: absent), found once per result.
using TMapa = std::array<int, g_colunasPedidoc.size()>;

TMapa mapeia(const TQueryBdeDbExpress &pQry)
{
    TMapa mapa;
    mapa.fill(-1);
    const QHash<QString, qsizetype> &indice = indicePorNome();
    // The first column of a name wins (PEDIDOC.* comes before joined columns).
    for (int i = pQry.FieldCount() - 1; i >= 0; --i) {
        const auto achado = indice.constFind(pQry.Fields(i).FieldName().toUpper());
        if (achado != indice.constEnd())
            mapa[size_t(*achado)] = i;
    }
    return mapa;
}

void leLinha(const TQueryBdeDbExpress &pQry, const TMapa &pMapa, TPedidoc &pPedido)
{
    for (size_t i = 0; i < g_colunasPedidoc.size(); ++i) {
        if (pMapa[i] < 0)
            continue;
        const TFbCampo campo = pQry.Fields(pMapa[i]);
        std::visit(
            [&](auto membro) {
                using M = decltype(membro);
                if constexpr (std::is_same_v<M, QString TPedidoc::*>)
                    pPedido.*membro = campo.AsString();
                else if constexpr (std::is_same_v<M, double TPedidoc::*>)
                    pPedido.*membro = campo.AsFloat();
                else if constexpr (std::is_same_v<M, int TPedidoc::*>)
                    pPedido.*membro = campo.AsInteger();
                else if constexpr (std::is_same_v<M, QDateTime TPedidoc::*>)
                    pPedido.*membro = campo.IsNull() ? QDateTime() : campo.AsDateTime();
                else if constexpr (std::is_same_v<M, bool TPedidoc::*>)
                    pPedido.*membro = !campo.IsNull() && campo.AsString().trimmed() == u"1"_s;
                else if constexpr (std::is_same_v<M, TTipoDocumentoPedido TPedidoc::*>) {
                    const int v = campo.AsInteger();
                    pPedido.*membro = (v >= tdNenhum && v <= tdNFSe) ? TTipoDocumentoPedido(v)
                                                                      : tdNenhum;
                } else if constexpr (std::is_same_v<M, TTipoDesconto TPedidoc::*>)
                    pPedido.*membro = campo.AsInteger() == 1 ? dPercentual : dValor;
            },
            g_colunasPedidoc[i].membro);
    }
}

void ligaColuna(TFbParametro pParametro, const TColunaPedido &pColuna, const TPedidoc &pPedido)
{
    std::visit(
        [&](auto membro) {
            using M = decltype(membro);
            if constexpr (std::is_same_v<M, QString TPedidoc::*>) {
                if (pColuna.genero == TGenero::Memo)
                    pParametro.AsMemo(pPedido.*membro);
                else
                    pParametro.AsString(pPedido.*membro);
            } else if constexpr (std::is_same_v<M, double TPedidoc::*>)
                pParametro.AsFloat(pPedido.*membro);
            else if constexpr (std::is_same_v<M, int TPedidoc::*>)
                pParametro.AsInteger(pPedido.*membro);
            else if constexpr (std::is_same_v<M, QDateTime TPedidoc::*>) {
                // No date is kept as NULL, never as a placeholder day.
                const QDateTime &momento = pPedido.*membro;
                if (momento.isValid() && momento.date().isValid())
                    pParametro.AsDate(momento.date());
                else
                    pParametro.Clear();
            } else if constexpr (std::is_same_v<M, bool TPedidoc::*>)
                pParametro.AsInteger(pPedido.*membro ? 1 : 0);
            else
                pParametro.AsInteger(int(pPedido.*membro));
        },
        pColuna.membro);
}

/// Copies the codes of the held objects into the code columns.
void copiaCodigos(TPedidoc &p)
{
    if (p.Cliente)
        p.Codcliente = p.Cliente->Codcliente;
    if (p.Cliente2)
        p.Codcliente2 = p.Cliente2->Codcliente;
    if (p.Vendedor)
        p.Codvendedor = p.Vendedor->Codvendedor;
    if (p.Vendedor2)
        p.Codvendedor2 = p.Vendedor2->Codvendedor;
    if (p.TipoVenda)
        p.Codtvenda = p.TipoVenda->Codtvenda;
    if (p.Filial)
        p.Codempresa = p.Filial->Codempresa;
    if (p.Filialorc)
        p.Codempresaorc = p.Filialorc->Codempresa;
    if (p.Filialimportado)
        p.CodEmpresaImportado = p.Filialimportado->Codempresa;
    if (p.Operacao)
        p.Codoper = p.Operacao->Codoper;
}

template <class T, class F> std::shared_ptr<T> partilhado(const QString &pCodigo, F pLeitura)
{
    if (pCodigo.trimmed().isEmpty())
        return nullptr; // a blank code names no record
    std::optional<T> lido = pLeitura(pCodigo);
    return lido ? std::make_shared<T>(std::move(*lido)) : nullptr;
}

/// The same, through the search's cache when there is one.
template <class T, class F>
std::shared_ptr<T> partilhado(QHash<QString, std::shared_ptr<T>> *pCache, const QString &pCodigo,
                              F pLeitura)
{
    if (!pCache)
        return partilhado<T>(pCodigo, pLeitura);
    const auto achado = pCache->constFind(pCodigo);
    if (achado != pCache->constEnd())
        return *achado;
    std::shared_ptr<T> lido = partilhado<T>(pCodigo, pLeitura);
    pCache->insert(pCodigo, lido);
    return lido;
}

bool existe(TFbConexao &pConexao, const QString &pSql,
            const std::function<void(TQueryBdeDbExpress &)> &pLiga)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    pLiga(qry);
    qry.Open();
    return !qry.Eof();
}

qint64 executaPedidoc(TFbConexao &pConexao, const QString &pSql,
               const std::function<void(TQueryBdeDbExpress &)> &pLiga)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    pLiga(qry);
    qry.ExecSql();
    return qry.RowsAffected();
}

} // namespace

struct TPedidocDaoImpl::TCacheLigados
{
    QHash<QString, std::shared_ptr<TFiliais>> filiais;
    QHash<QString, std::shared_ptr<TCliente>> clientes;
    QHash<QString, std::shared_ptr<TVendedor>> vendedores;
    QHash<QString, std::shared_ptr<TTipovenda>> tipos;
    QHash<QString, std::shared_ptr<TCdoperc>> operacoes;
    QHash<QString, std::shared_ptr<TTranspt>> transportadoras;
};

TPedidocDaoImpl::TPedidocDaoImpl(TFbConexao &pConexao)
    : vConexao(pConexao)
{
    vDav = TFuncoesBD::ExisteCampo(vConexao, u"PEDIDOC"_s, u"DTVALIDADEDOCTO"_s)
           && TFuncoesBD::ExisteCampo(vConexao, u"PEDIDOC"_s, u"ID_DAVPV"_s);
}

TPedidocDaoImpl::~TPedidocDaoImpl() = default;

TFiliaisDao &TPedidocDaoImpl::FiliaisDAO()
{
    if (!vFiliaisDAO)
        vFiliaisDAO = std::make_unique<TFiliaisDao>(vConexao);
    return *vFiliaisDAO;
}

TClienteDao &TPedidocDaoImpl::ClienteDAO()
{
    if (!vClienteDAO)
        vClienteDAO = std::make_unique<TClienteDao>(vConexao);
    return *vClienteDAO;
}

TVendedorDaoImpl &TPedidocDaoImpl::VendedorDAO()
{
    if (!vVendedorDAO)
        vVendedorDAO = std::make_unique<TVendedorDaoImpl>(vConexao);
    return *vVendedorDAO;
}

TTipovendaDao &TPedidocDaoImpl::TipovendaDAO()
{
    if (!vTipovendaDAO)
        vTipovendaDAO = std::make_unique<TTipovendaDao>(vConexao);
    return *vTipovendaDAO;
}

TCdopercDaoImpl &TPedidocDaoImpl::CdopercDAO()
{
    if (!vCdopercDAO)
        vCdopercDAO = std::make_unique<TCdopercDaoImpl>(vConexao);
    return *vCdopercDAO;
}

TPedidoiDaoImpl &TPedidocDaoImpl::PedidoiDAO()
{
    if (!vPedidoiDAO)
        vPedidoiDAO = std::make_unique<TPedidoiDaoImpl>(vConexao);
    return *vPedidoiDAO;
}

TVendaPerdidaDao &TPedidocDaoImpl::VendaPerdidaDAO()
{
    if (!vVendaPerdidaDAO)
        vVendaPerdidaDAO = std::make_unique<TVendaPerdidaDao>(vConexao);
    return *vVendaPerdidaDAO;
}

TTransptDao &TPedidocDaoImpl::TransptDao()
{
    if (!vTransptDao)
        vTransptDao = std::make_unique<TTransptDao>(vConexao);
    return *vTransptDao;
}

// Reading

std::optional<TColPedidoc> TPedidocDaoImpl::leColecao(TQueryBdeDbExpress &pQry,
                                                      bool pBuscaItens, bool pSysOS,
                                                      const QString &pOrder, int pEcfNfce,
                                                      bool pBuscaVendaPerdida)
{
    pQry.Open();
    if (pQry.Eof())
        return std::nullopt;
    const TMapa mapa = mapeia(pQry);
    TColPedidoc lista;
    for (; !pQry.Eof(); pQry.Next()) {
        auto pedido = std::make_shared<TPedidoc>();
        leLinha(pQry, mapa, *pedido);
        lista.PAdiciona(std::move(pedido));
    }
    pQry.Close();
    for (const auto &pedido : lista)
        PreencheCamposComplementares(*pedido, pSysOS, pBuscaItens, pBuscaVendaPerdida, pOrder,
                                     pEcfNfce);
    return lista;
}

std::shared_ptr<TPedidoc> TPedidocDaoImpl::FRetorna(const QString &pCodempresa,
                                                    const QString &pTipopedido,
                                                    const QString &pCodpedido, bool pBuscaItens,
                                                    const QString &pTipodav, bool pSysOS,
                                                    const QString &pOrder, int pEcfNfce,
                                                    bool pBuscaVendaPerdida)
{
    TQueryBdeDbExpress qry(vConexao);
    QString sql = u"SELECT * FROM PEDIDOC WHERE "_s + g_condicaoChave;
    if (!pTipodav.isEmpty())
        sql += u" AND TIPODAV = :TIPODAV"_s;
    qry.SQL(sql);
    ligaChave(qry, pCodempresa, pTipopedido, pCodpedido);
    if (!pTipodav.isEmpty())
        qry.ParamByName(u"TIPODAV"_s).AsString(pTipodav);
    const auto lista = leColecao(qry, pBuscaItens, pSysOS, pOrder, pEcfNfce, pBuscaVendaPerdida);
    return lista ? lista->first() : nullptr;
}

std::shared_ptr<TPedidoc> TPedidocDaoImpl::FRetorna(const TCondicao &pCondicao,
                                                    bool pBuscaItens, bool pBuscaVendaPerdida)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 * FROM PEDIDOC"_s);
    pCondicao.AcrescentaEm(qry);
    const auto lista = leColecao(qry, pBuscaItens, false, QString(), 0, pBuscaVendaPerdida);
    return lista ? lista->first() : nullptr;
}

std::shared_ptr<TPedidoc> TPedidocDaoImpl::Retorna(const QString &pCodempresa,
                                                   const QString &pTipopedido,
                                                   const QString &pCodpedido)
{
    return FRetorna(pCodempresa, pTipopedido, pCodpedido, true);
}

std::optional<TColPedidoc> TPedidocDaoImpl::FRetornaColecao(const TCondicao &pCondicao,
                                                            bool pBuscaItens)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM PEDIDOC"_s);
    pCondicao.AcrescentaEm(qry);
    return leColecao(qry, pBuscaItens, false, QString(), 0, false);
}

bool TPedidocDaoImpl::VerificaExistenciaPedido(const QString &pCodempresa,
                                               const QString &pTipopedido,
                                               const QString &pCodpedido)
{
    return existe(vConexao, u"SELECT 1 FROM PEDIDOC WHERE "_s + g_condicaoChave,
                  [&](TQueryBdeDbExpress &q) { ligaChave(q, pCodempresa, pTipopedido, pCodpedido); });
}

std::optional<TCdoperc> TPedidocDaoImpl::RetornaCdoperc(const QString &pCodempresa,
                                                        const QString &pTipopedido,
                                                        const QString &pCodpedido)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODOPER FROM PEDIDOC WHERE "_s + g_condicaoChave);
    ligaChave(qry, pCodempresa, pTipopedido, pCodpedido);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    const QString codoper = qry.FieldByName(u"CODOPER"_s).AsString();
    qry.Close();
    return CdopercDAO().FRetorna(codoper);
}

std::unique_ptr<TQueryBdeDbExpress> TPedidocDaoImpl::FRetornaSQLQueryPedido(
    bool pOpcao, const QString &pCodEmp, const QString &pCodPed, const QString &pTipPed)
{
    try {
        auto qry = std::make_unique<TQueryBdeDbExpress>(vConexao);
        qry->SQL((pOpcao ? u"SELECT * FROM PEDIDOC WHERE "_s : u"SELECT * FROM PEDIDOI WHERE "_s)
                 + g_condicaoChave);
        ligaChave(*qry, pCodEmp, pTipPed, pCodPed);
        qry->Open();
        if (qry->Eof())
            return nullptr;
        return qry;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao consultar o pedido ou gerar a query."_s, e);
    }
}

bool TPedidocDaoImpl::FRecarregaItens(TPedidoc &pPedidoc)
{
    PreencheItens(pPedidoc, false, QString(), 0);
    return true;
}

void TPedidocDaoImpl::PreencheCamposComplementares(TPedidoc &pPedidoc, bool pSysOS,
                                                   bool pBuscaItens, bool pBuscaVendaPerdida,
                                                   const QString &pOrder, int pEcfNfce)
{
    auto filial = [this](const QString &c) { return FiliaisDAO().FRetorna(c); };
    auto cliente = [this](const QString &c) { return ClienteDAO().FRetorna(c); };
    auto vendedor = [this](const QString &c) { return VendedorDAO().FRetorna(c, false); };
    TCacheLigados *cache = vCache;
    pPedidoc.Filial = partilhado(cache ? &cache->filiais : nullptr, pPedidoc.Codempresa, filial);
    pPedidoc.Cliente =
        partilhado(cache ? &cache->clientes : nullptr, pPedidoc.Codcliente, cliente);
    pPedidoc.Vendedor =
        partilhado(cache ? &cache->vendedores : nullptr, pPedidoc.Codvendedor, vendedor);
    pPedidoc.Vendedor2 =
        partilhado(cache ? &cache->vendedores : nullptr, pPedidoc.Codvendedor2, vendedor);
    pPedidoc.TipoVenda =
        partilhado(cache ? &cache->tipos : nullptr, pPedidoc.Codtvenda,
                   [this](const QString &c) { return TipovendaDAO().FRetorna(c, false); });
    pPedidoc.Filialorc =
        partilhado(cache ? &cache->filiais : nullptr, pPedidoc.Codempresaorc, filial);
    pPedidoc.Cliente2 =
        partilhado(cache ? &cache->clientes : nullptr, pPedidoc.Codcliente2, cliente);
    pPedidoc.Filialimportado =
        partilhado(cache ? &cache->filiais : nullptr, pPedidoc.CodEmpresaImportado, filial);
    pPedidoc.Operacao =
        partilhado(cache ? &cache->operacoes : nullptr, pPedidoc.Codoper,
                   [this](const QString &c) { return CdopercDAO().FRetorna(c); });
    pPedidoc.Transpt =
        partilhado(cache ? &cache->transportadoras : nullptr, pPedidoc.Codtranspt,
                   [this](const QString &c) { return TransptDao().FRetorna(c); });

    if (pPedidoc.Tipopedido == u"56"_s && pPedidoc.TipoDocumentoPedido == tdNenhum) {
        for (int tipo = 1; tipo <= 3; ++tipo)
            if (ExisteRegistroFiscal(pPedidoc.Codempresa, pPedidoc.Tipopedido, tipo,
                                     pPedidoc.Codpedido)) {
                pPedidoc.TipoDocumentoPedido = TTipoDocumentoPedido(tipo);
                break;
            }
    }

    if (pBuscaItens)
        PreencheItens(pPedidoc, pSysOS, pOrder, pEcfNfce);

    if (pBuscaVendaPerdida) {
        TFiltroVendaPerdida filtro;
        filtro.codPedido = pPedidoc.Codpedido;
        filtro.codCliente = pPedidoc.Codcliente;
        filtro.filiais = QStringList{pPedidoc.Codempresa};
        const auto perdidas = VendaPerdidaDAO().obterDados(&filtro);
        pPedidoc.VendaPerdida = perdidas ? std::make_shared<TColVendaPerdida>(*perdidas) : nullptr;
    }
}

void TPedidocDaoImpl::PreencheItens(TPedidoc &pPedidoc, bool pSysOS, const QString &pOrder,
                                    int pEcfNfce)
{
    // The items are read by the branch the header holds: a branch missing from the register
    // still finds them by its code.
    std::optional<TColPedidoi> itens;
    if (pPedidoc.Filial) {
        itens = PedidoiDAO().FRetornaColecao(pPedidoc, pSysOS, pOrder, pEcfNfce);
    } else {
        TPedidoc chave;
        chave.Filial->Codempresa = pPedidoc.Codempresa;
        chave.Cliente = pPedidoc.Cliente;
        chave.Tipopedido = pPedidoc.Tipopedido;
        chave.Codpedido = pPedidoc.Codpedido;
        itens = PedidoiDAO().FRetornaColecao(chave, pSysOS, pOrder, pEcfNfce);
    }
    pPedidoc.Itens = itens ? std::make_shared<TColPedidoi>(*itens) : nullptr;
}

bool TPedidocDaoImpl::ExisteRegistroFiscal(const QString &pCodempresa, const QString &pTipopedido,
                                           int pTipo, const QString &pCodpedido)
{
    switch (pTipo) {
    case 1:
        return existe(vConexao,
                      u"SELECT FIRST 1 1 FROM ENCERRA WHERE CODEMPRESA = :CODEMPRESA"
                      " AND PDV = :PDV AND CUPOM = :CUPOM"_s,
                      [&](TQueryBdeDbExpress &q) {
                          q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
                          q.ParamByName(u"PDV"_s).AsString(u"00"_s + pCodpedido.left(2));
                          q.ParamByName(u"CUPOM"_s).AsString(pCodpedido.mid(2, 6));
                      });
    case 2:
    case 3:
        return existe(vConexao,
                      (pTipo == 2 ? u"SELECT FIRST 1 1 FROM NFSAIDC WHERE "_s
                                  : u"SELECT FIRST 1 1 FROM CFESATC WHERE "_s)
                          + g_condicaoChave,
                      [&](TQueryBdeDbExpress &q) {
                          ligaChave(q, pCodempresa, pTipopedido, pCodpedido);
                      });
    default:
        return false;
    }
}

// Writing

const QStringList &TPedidocDaoImpl::Colunas()
{
    static const QStringList nomes = [] {
        QStringList n;
        for (const TColunaPedido &c : g_colunasPedidoc)
            n << c.nome.toString();
        return n;
    }();
    return nomes;
}

QString TPedidocDaoImpl::SqlInsere()
{
    return u"INSERT INTO PEDIDOC (%1) VALUES (:%2)"_s.arg(Colunas().join(u", "_s),
                                                         Colunas().join(u", :"_s));
}

QString TPedidocDaoImpl::SqlAtualiza()
{
    QStringList pares;
    for (const QString &coluna : Colunas())
        if (!g_chaves.contains(coluna))
            pares << u"%1 = :%1"_s.arg(coluna);
    return u"UPDATE PEDIDOC SET %1 WHERE %2"_s.arg(pares.join(u", "_s), g_condicaoChave);
}

bool TPedidocDaoImpl::PreencheParametros(TQueryBdeDbExpress &pQry, const TPedidoc *pObjeto)
{
    if (!pObjeto)
        return false;
    const QHash<QString, qsizetype> &indice = indicePorNome();
    for (int i = 0; i < pQry.ParamCount(); ++i) {
        TFbParametro parametro = pQry.Params(i);
        const auto achado = indice.constFind(parametro.Nome().toUpper());
        if (achado != indice.constEnd())
            ligaColuna(parametro, g_colunasPedidoc[size_t(*achado)], *pObjeto);
    }
    return true;
}

bool TPedidocDaoImpl::grava(const QString &pSql, const TPedidoc &pPedidoc, bool pInsere)
{
    try {
        return executaPedidoc(vConexao, pSql,
                       [&](TQueryBdeDbExpress &q) { PreencheParametros(q, &pPedidoc); })
               > 0;
    } catch (const std::exception &e) {
        throw erroDao(pInsere ? TOperacaoDao::Insercao : TOperacaoDao::Atualizacao, g_classePedidoc, e);
    }
}

bool TPedidocDaoImpl::FInsere(TPedidoc &pPedidoc, bool /*pDavPV*/)
{
    copiaCodigos(pPedidoc);
    return Insere(pPedidoc);
}

bool TPedidocDaoImpl::Insere(const TPedidoc &pPedidoc)
{
    static const QString sql = SqlInsere();
    return grava(sql, pPedidoc, true);
}

bool TPedidocDaoImpl::FInsereColecao(const TColPedidoc &pPedidoc)
{
    for (const auto &pedido : pPedidoc)
        if (!pedido || !FInsere(*pedido))
            return false;
    return true;
}

bool TPedidocDaoImpl::FUpdate(TPedidoc &pPedidoc)
{
    copiaCodigos(pPedidoc);
    return Atualiza(pPedidoc);
}

bool TPedidocDaoImpl::Atualiza(const TPedidoc &pPedidoc)
{
    static const QString sql = SqlAtualiza();
    return grava(sql, pPedidoc, false);
}

bool TPedidocDaoImpl::FUpdateColecao(const TColPedidoc &pPedidoc)
{
    for (const auto &pedido : pPedidoc)
        if (!pedido || !FUpdate(*pedido))
            return false;
    return true;
}

bool TPedidocDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                              const QString &pCodpedido)
{
    try {
        return executaPedidoc(vConexao, u"DELETE FROM PEDIDOC WHERE "_s + g_condicaoChave,
                       [&](TQueryBdeDbExpress &q) {
                           ligaChave(q, pCodempresa, pTipopedido, pCodpedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Exclusao, g_classePedidoc, e);
    }
}

QString TPedidocDaoImpl::RetornaNovoCodPedidoNFe(const QString &pCodEmpresa, bool pAlteraGen)
{
    // The procedure's first output parameter carries the code.
    QString saida;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 TRIM(RDB$PARAMETER_NAME) FROM RDB$PROCEDURE_PARAMETERS"
                " WHERE RDB$PROCEDURE_NAME = 'GETCODPEDIDO' AND RDB$PARAMETER_TYPE = 1"
                " ORDER BY RDB$PARAMETER_NUMBER"_s);
        qry.Open();
        if (qry.Eof())
            throw EBase(u"A procedure GETCODPEDIDO não existe na base de dados."_s);
        saida = qry.Fields(0).AsString().trimmed();
    }
    auto proximo = [&] {
        TStoredProcBdeDbExpress proc(vConexao);
        proc.StoredProcName(u"GETCODPEDIDO"_s);
        proc.ExecProc();
        return qint64(proc.ParamByName(saida).AsFloat());
    };
    qint64 codigo = proximo();
    if (pAlteraGen) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT MAX(CODPEDIDO) FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA"
                " AND TIPOPEDIDO = '51'"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.Open();
        const QString maior = qry.Fields(0).AsString().trimmed();
        qry.Close();
        if (!maior.isEmpty()) {
            bool ok = false;
            const qint64 m = maior.toLongLong(&ok);
            if (!ok)
                throw EBase(u"O maior código de pedido da filial %1 não é um número: \"%2\"."_s
                                .arg(pCodEmpresa, maior));
            if (codigo < m) {
                TQueryBdeDbExpress ajuste(vConexao);
                ajuste.SQL(u"SET GENERATOR G_CODPEDIDO TO "_s + QString::number(m));
                ajuste.ExecSql();
            }
            while (codigo <= m)
                codigo = proximo();
        }
    }
    return UClassFuncoes::TFuncoes::StrZero(QString::number(codigo), 8);
}

// Listings and searches

std::optional<TColPedidoc> TPedidocDaoImpl::leCompletos(TQueryBdeDbExpress &pQry,
                                                        const TEventProgress &pProgresso)
{
    pQry.Open();
    if (pQry.Eof())
        return std::nullopt;
    const TMapa mapa = mapeia(pQry);
    TColPedidoc lidos;
    for (; !pQry.Eof(); pQry.Next()) {
        auto pedido = std::make_shared<TPedidoc>();
        leLinha(pQry, mapa, *pedido);
        lidos.PAdiciona(std::move(pedido));
    }
    pQry.Close();
    const int total = int(lidos.size());
    TCacheLigados cache;
    vCache = &cache;
    struct TFimDaBusca
    {
        TCacheLigados *&cache;
        ~TFimDaBusca() { cache = nullptr; }
    } fim{vCache};
    TColPedidoc lista;
    for (const auto &pedido : lidos) {
        PreencheCamposComplementares(*pedido, false, true, false, QString(), 0);
        lista.PAdiciona(pedido);
        if (pProgresso)
            pProgresso(total, int(lista.size()));
    }
    return lista;
}

std::optional<TColPedidoc> TPedidocDaoImpl::buscaFaturaveis(
    TBusca pBusca, const QString &pCodEmpresa, const QString &pTipoPedido,
    const QString &pCodCliente, const QString &pRotas, const QString &pCodContEntrega,
    const QString &pFaturado, const QDate &pDataIni, const QDate &pDataFim,
    const TEventProgress &pProgresso, int pDAV_DAVOrcamento)
{
    const bool comOperacao = pBusca != TBusca::OrcNovo;
    const bool comNotaECupom = pBusca != TBusca::NFCe;
    const bool porEntrega = !pCodContEntrega.trimmed().isEmpty();
    TCondicao valores;
    QStringList sql;
    sql << u"SELECT DISTINCT PEDIDOC.* FROM PEDIDOC"_s
        << u"LEFT JOIN PEDIDOC PEDC ON PEDC.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA"
           " AND PEDC.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO"
           " AND PEDC.TIPOPEDIDOIMPORTADO = PEDIDOC.TIPOPEDIDO"
           " AND PEDC.TIPOPEDIDO <> PEDIDOC.TIPOPEDIDO"_s;
    if (comNotaECupom)
        sql << u"LEFT JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA"
               " AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
               " AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'"_s;
    sql << u"LEFT JOIN NFEPEDI ON NFEPEDI.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA"
           " AND NFEPEDI.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFEPEDI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"_s
        << u"LEFT JOIN ENCERRA ON ENCERRA.CODEMPRESA = PEDIDOC.CODEMPRESA"
           " AND ENCERRA.PDV = LPAD(SUBSTRING(PEDIDOC.CODPEDIDO FROM 1 FOR 2), 4, '0')"
           " AND ENCERRA.CUPOM = SUBSTRING(PEDIDOC.CODPEDIDO FROM 3)"
           " AND COALESCE(ENCERRA.CANCELADO, 'N') <> 'S'"_s;
    if (comOperacao)
        sql << u"INNER JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"_s;
    sql << u"INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE"_s
        << u"INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
           " AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO"_s
        << u"INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD"
           " AND COALESCE(PRODUTO.TIPOPROD, '') <> 'S'"
           " AND COALESCE(PRODUTO.CODTIPOPRODUTO, '') NOT IN ('07', '08')"_s;
    if (porEntrega) {
        sql << u"INNER JOIN CONTROLEENTREGA ON CONTROLEENTREGA.CODEMPRESA = PEDIDOC.CODEMPRESA"
               " AND CONTROLEENTREGA.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
               " AND CONTROLEENTREGA.CODPEDIDO = PEDIDOC.CODPEDIDO"
               " AND CONTROLEENTREGA.CODCONTENTREGA = :CODCONTENTREGA"_s;
        valores.Valor(u"CODCONTENTREGA"_s, pCodContEntrega);
    }
    sql << u"WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO"
           " AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'"
           " AND COALESCE(PEDIDOC.CODPEDIDOVENDA, '') = ''"
           " AND PEDC.CODEMPRESA IS NULL AND NFEPEDI.CODEMPRESA IS NULL"_s;
    valores.Valor(u"CODEMPRESA"_s, pCodEmpresa).Valor(u"TIPOPEDIDO"_s, pTipoPedido);
    if (comNotaECupom)
        sql << u"AND NFSAIDC.CODEMPRESA IS NULL"
               " AND NOT (PEDIDOI.TIPOPEDIDO = '56' AND ENCERRA.CODEMPRESA IS NULL)"_s;
    if (comOperacao)
        sql << u"AND NOT (PEDIDOI.TIPOPEDIDO = '51' AND COALESCE(CDOPERC.TPOPERACAO, '') <> '3'"
               " AND COALESCE(CDOPERC.TPOPERACAO, '') <> '4'"
               " AND (CDOPERC.DEVVENDA = 'S' OR CDOPERC.DEVCMP = 'S'))"_s;
    sql << u"AND NOT (PEDIDOI.TIPOPEDIDO = '56' AND COALESCE(CLIENTE.RETEMPISCONFIS, 'N') = 'S')"_s;
    if (!pFaturado.trimmed().isEmpty()) {
        sql << u"AND PEDIDOC.FATURADO = :FATURADO"_s;
        valores.Valor(u"FATURADO"_s, pFaturado);
    }
    if (!porEntrega) {
        sql << u"AND PEDIDOC.DATAPEDIDO BETWEEN :DATAINI AND :DATAFIM"_s;
        valores.Valor(u"DATAINI"_s, pDataIni).Valor(u"DATAFIM"_s, pDataFim);
        if (!pCodCliente.trimmed().isEmpty()) {
            sql << u"AND PEDIDOC.CODCLIENTE = :CODCLIENTE"_s;
            valores.Valor(u"CODCLIENTE"_s, pCodCliente);
        }
        if (!pRotas.trimmed().isEmpty()) {
            const QString rotas = valores.ValoresDaLista(pRotas, u"ROTA"_s);
            if (!rotas.isEmpty())
                sql << u"AND PEDIDOC.CODROTA IN (%1)"_s.arg(rotas);
        }
    }
    if (pDAV_DAVOrcamento == 1)
        sql << u"AND COALESCE(PEDIDOC.TIPODAV, '') <> 'O'"_s;
    else if (pDAV_DAVOrcamento == 2)
        sql << u"AND PEDIDOC.TIPODAV = 'O'"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql.join(u'\n'));
    valores.Aplica(qry);
    return leCompletos(qry, pProgresso);
}

std::optional<TColPedidoc> TPedidocDaoImpl::RetornaColecaoPedido(
    const QString &pCodEmpresa, const QString &pTipoPedido, const QString &pCodCliente,
    const QString &pRotas, const QString &pCodContEntrega, const QString &pFaturado,
    const QDate &pDataIni, const QDate &pDataFim, const TEventProgress &pProgresso,
    int pDAV_DAVOrcamento)
{
    return buscaFaturaveis(TBusca::Pedido, pCodEmpresa, pTipoPedido, pCodCliente, pRotas,
                           pCodContEntrega, pFaturado, pDataIni, pDataFim, pProgresso,
                           pDAV_DAVOrcamento);
}

std::optional<TColPedidoc> TPedidocDaoImpl::RetornaColecaoOrcNovo(
    const QString &pCodEmpresa, const QString &pTipoPedido, const QString &pCodCliente,
    const QString &pRotas, const QString &pCodContEntrega, const QString &pFaturado,
    const QDate &pDataIni, const QDate &pDataFim, const TEventProgress &pProgresso,
    int pDAV_DAVOrcamento)
{
    return buscaFaturaveis(TBusca::OrcNovo, pCodEmpresa, pTipoPedido, pCodCliente, pRotas,
                           pCodContEntrega, pFaturado, pDataIni, pDataFim, pProgresso,
                           pDAV_DAVOrcamento);
}

std::optional<TColPedidoc> TPedidocDaoImpl::RetornaColecaoNFCe(
    const QString &pCodEmpresa, const QString &pTipoPedido, const QString &pCodCliente,
    const QString &pRotas, const QString &pCodContEntrega, const QString &pFaturado,
    const QDate &pDataIni, const QDate &pDataFim, const TEventProgress &pProgresso,
    int pDAV_DAVOrcamento)
{
    return buscaFaturaveis(TBusca::NFCe, pCodEmpresa, pTipoPedido, pCodCliente, pRotas,
                           pCodContEntrega, pFaturado, pDataIni, pDataFim, pProgresso,
                           pDAV_DAVOrcamento);
}

std::optional<TColPedidoc> TPedidocDaoImpl::RetornaColecaoPedido(const TFiltros &pFiltros,
                                                                 const TEventProgress &pProgresso)
{
    const QDateTime inicio(funcoes::DataDoTexto(pFiltros.Dataini), QTime(0, 0, 0));
    const QDateTime fim(funcoes::DataDoTexto(pFiltros.Datafim), QTime(23, 59, 59));
    const bool notaDeCupons = TFuncoesBD::ExisteTabela(vConexao, u"NFECUPOM"_s);
    // The service-order module is there when its closing table is.
    const bool comOS = TFuncoesBD::ExisteTabela(vConexao, u"OS_OSENCERRAMENTO"_s);
    TCondicao valores;
    QStringList sql;
    sql << u"SELECT PEDIDOC.* FROM PEDIDOC"_s
        << u"LEFT JOIN PEDIDOC PEDC ON PEDC.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA"
           " AND PEDC.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO"
           " AND PEDC.TIPOPEDIDOIMPORTADO = PEDIDOC.TIPOPEDIDO AND PEDC.TIPOPEDIDO <> '55'"_s
        << u"LEFT JOIN NFEPEDI ON NFEPEDI.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA"
           " AND NFEPEDI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND NFEPEDI.CODPEDIDO = PEDIDOC.CODPEDIDO"_s
        << u"LEFT JOIN NFSAIDC NFCVP ON NFCVP.CODEMPRESA = NFEPEDI.CODEMPRESA"
           " AND NFCVP.NUMNF = NFEPEDI.NUMNF AND NFCVP.SERIE = NFEPEDI.SERIE"
           " AND COALESCE(NFCVP.CANCELADO, 'N') <> 'S'"_s;
    if (notaDeCupons)
        // The live invoice of coupons that already holds the document.
        sql << u"LEFT JOIN NFECUPOM ON NFECUPOM.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA"
               " AND NFECUPOM.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
               " AND NFECUPOM.CODPEDIDO = PEDIDOC.CODPEDIDO"_s
            << u"LEFT JOIN NFSAIDC NFCCF ON NFCCF.CODEMPRESA = NFECUPOM.CODEMPRESA"
               " AND NFCCF.NUMNF = NFECUPOM.NUMNF AND NFCCF.SERIE = NFECUPOM.SERIE"
               " AND COALESCE(NFCCF.CANCELADO, 'N') <> 'S'"_s;
    if (!pFiltros.Portoseguro)
        sql << (pFiltros.Nfvarpedaceitapedsembxestoque
                    ? u"INNER JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"_s
                    : u"INNER JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"
                      " AND CDOPERC.ATUALEST = 'S'"_s);
    sql << u"LEFT JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA"
           " AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO"
           " AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'"_s
        << u"LEFT JOIN COMPLNFE ON COMPLNFE.CODEMPRESA = NFSAIDC.CODEMPRESA"
           " AND COMPLNFE.NUMNF = NFSAIDC.NUMNF AND COMPLNFE.SERIE = NFSAIDC.SERIE"_s;
    if (comOS) {
        sql << u"LEFT JOIN OS_OSENCERRAMENTO OS ON PEDIDOC.CODEMPRESA = :CODEMPRESAOS"
               " AND OS.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND OS.CODPEDIDO = PEDIDOC.CODPEDIDO"_s;
        valores.Valor(u"CODEMPRESAOS"_s, pFiltros.Codempresa);
    }
    sql << u"WHERE 1 = 1"_s;
    if (!pFiltros.DesconsiderarCliente) {
        sql << u"AND PEDIDOC.CODCLIENTE = :CODCLIENTE"_s;
        valores.Valor(u"CODCLIENTE"_s, pFiltros.Codcliente);
    }
    if (!pFiltros.Tipopedido.trimmed().isEmpty()) {
        const QString tipos = valores.ValoresDaLista(pFiltros.Tipopedido, u"TIPO"_s);
        if (!tipos.isEmpty())
            sql << u"AND PEDIDOC.TIPOPEDIDO IN (%1)"_s.arg(tipos);
    }
    if (!pFiltros.TodasFiliais) {
        sql << u"AND PEDIDOC.CODEMPRESA = :CODEMPRESA"_s;
        valores.Valor(u"CODEMPRESA"_s, pFiltros.Codempresa);
    }
    if (pFiltros.Vendas2)
        sql << u"AND PEDIDOC.TIPOPEDIDO <> '11'"_s;
    if (pFiltros.DezovuDi)
        sql << u"AND PEDIDOC.TIPOPEDIDO = '66'"_s;
    sql << u"AND PEDIDOC.DATAPEDIDO BETWEEN :DATAINI AND :DATAFIM"_s
        << u"AND PEDIDOC.FATURADO = 'S'"_s
        << u"AND COALESCE(PEDIDOC.CODPEDIDOVENDA, '') = ''"_s;
    valores.Valor(u"DATAINI"_s, inicio).Valor(u"DATAFIM"_s, fim);
    if (!pFiltros.PermiteimpF12)
        sql << u"AND COALESCE(PEDIDOC.TIPOENCERRAMENTO, 0) <> 2"_s;
    sql << u"AND (PEDIDOC.TOTALPEDIDO > 0 OR PEDIDOC.DESCCREDITO > 0)"_s
        << u"AND COALESCE(PEDIDOC.NUMCUPOM, '') = ''"_s
        << u"AND PEDC.CODEMPRESA IS NULL AND NFEPEDI.CODEMPRESA IS NULL"
           " AND NFCVP.CODEMPRESA IS NULL"_s;
    if (notaDeCupons)
        sql << u"AND NFCCF.CODEMPRESA IS NULL"_s;
    sql << u"AND COALESCE(COMPLNFE.STATUS, '') <> 'A'"_s;
    if (pFiltros.SituacaoPedido < 2) {
        QString origem = u"D.NUMDOCORIG = PEDIDOC.TIPOPEDIDO || PEDIDOC.CODPEDIDO"_s;
        if (comOS)
            origem = u"(%1 OR D.NUMDOCORIG = 'OS' || LPAD(OS.IDOS_OSCABECALHO, 8, '0'))"_s.arg(
                origem);
        sql << u"AND EXISTS (SELECT 1 FROM DOCUREC D WHERE D.CODEMPRESA = PEDIDOC.CODEMPRESA"
               " AND D.CODCLIENTE = PEDIDOC.CODCLIENTE AND %1 AND D.SITUACAO %2 '2')"_s.arg(
                   origem, pFiltros.SituacaoPedido == 0 ? u"="_s : u"<>"_s);
    }
    sql << u"ORDER BY PEDIDOC.CODEMPRESA, PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql.join(u'\n'));
    valores.Aplica(qry);
    return leCompletos(qry, pProgresso);
}

TCondicao TPedidocDaoImpl::construirFiltro(const TFiltroPedido &pFiltro)
{
    QStringList linhas{u"WHERE (1=1)"_s};
    TCondicao condicao;
    QList<std::pair<QString, QVariant>> valores;
    if (!pFiltro.vFilial.isEmpty()) {
        linhas << u"AND (PEDIDOC.CODEMPRESA = :FILIAL)"_s;
        valores.append({u"FILIAL"_s, pFiltro.vFilial});
    }
    if (!pFiltro.vCliente.isEmpty()) {
        linhas << u"AND (PEDIDOC.CODCLIENTE = :CLIENTE)"_s;
        valores.append({u"CLIENTE"_s, pFiltro.vCliente});
    }
    auto semMascara = [](QString s) { return s.remove(u'/').trimmed(); };
    if (!semMascara(pFiltro.vDtIni).isEmpty() && !semMascara(pFiltro.vDtFim).isEmpty()) {
        linhas << u"AND (PEDIDOC.DATAPEDIDO BETWEEN :DATAINI AND :DATAFIM)"_s;
        valores.append({u"DATAINI"_s, funcoes::DataDoTexto(pFiltro.vDtIni)});
        valores.append({u"DATAFIM"_s, funcoes::DataDoTexto(pFiltro.vDtFim)});
    }
    condicao = TCondicao(linhas.join(u'\n'));
    for (const auto &[nome, valor] : valores)
        condicao.Valor(nome, valor);
    return condicao;
}

std::optional<TColPedidoc> TPedidocDaoImpl::retornaPedidoCupom(const TFiltroPedido &pFiltro)
{
    const TCondicao filtro = construirFiltro(pFiltro);
    QStringList sql{u"SELECT * FROM PEDIDOC"_s, filtro.Fragmento()};
    sql << u"AND PEDIDOC.TIPOPEDIDO = '56' AND PEDIDOC.FATURADO = 'S'"
           " AND COALESCE(PEDIDOC.CODPEDIDOVENDA, '') = ''"
           " AND (PEDIDOC.TOTALPEDIDO > 0 OR PEDIDOC.DESCCREDITO > 0)"_s
        << u"AND NOT EXISTS (SELECT 1 FROM PEDIDOC PEDC WHERE PEDC.TIPOPEDIDOIMPORTADO = '56'"
           " AND PEDC.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO"
           " AND PEDC.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA)"_s;
    QStringList tabelas{u"NFEPEDI"_s};
    if (TFuncoesBD::ExisteTabela(vConexao, u"NFECUPOM"_s))
        tabelas << u"NFECUPOM"_s;
    for (const QString &tabela : tabelas)
        sql << u"AND NOT EXISTS (SELECT 1 FROM %1 V INNER JOIN NFSAIDC S ON S.NUMNF = V.NUMNF"
               " AND S.SERIE = V.SERIE AND S.CODEMPRESA = V.CODEMPRESA"
               " WHERE V.TIPOPEDIDO = '56' AND V.CODPEDIDO = PEDIDOC.CODPEDIDO"
               " AND V.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA"
               " AND COALESCE(S.CANCELADO, 'N') <> 'S')"_s.arg(tabela);
    sql << u"ORDER BY CODEMPRESA, TIPOPEDIDO, CODPEDIDO"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql.join(u'\n'));
    filtro.Aplica(qry);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    struct TLinha
    {
        QString codempresa, codcliente, tipopedido, codpedido;
        QDateTime datapedido;
    };
    QList<TLinha> linhas;
    for (; !qry.Eof(); qry.Next())
        linhas.append({qry.FieldByName(u"CODEMPRESA"_s).AsString(),
                       qry.FieldByName(u"CODCLIENTE"_s).AsString(),
                       qry.FieldByName(u"TIPOPEDIDO"_s).AsString(),
                       qry.FieldByName(u"CODPEDIDO"_s).AsString(),
                       qry.FieldByName(u"DATAPEDIDO"_s).IsNull()
                           ? QDateTime()
                           : qry.FieldByName(u"DATAPEDIDO"_s).AsDateTime()});
    qry.Close();
    TColPedidoc lista;
    for (const TLinha &linha : linhas) {
        auto pedido = std::make_shared<TPedidoc>();
        pedido->Filial = partilhado<TFiliais>(
            linha.codempresa, [this](const QString &c) { return FiliaisDAO().FRetorna(c); });
        pedido->Cliente = partilhado<TCliente>(
            linha.codcliente, [this](const QString &c) { return ClienteDAO().FRetorna(c); });
        pedido->Tipopedido = linha.tipopedido;
        pedido->Codpedido = linha.codpedido;
        pedido->Datapedido = linha.datapedido;
        lista.PAdiciona(std::move(pedido));
    }
    return lista;
}

double TPedidocDaoImpl::retornaComprasCliente(const QString &pCodCliente, const QDate &pDataIni)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT SUM(CASE WHEN CDOPERC.DEVVENDA = 'N' THEN PEDIDOI.TOTALITEM"
                " ELSE -PEDIDOI.TOTALITEM END) AS TOTAL FROM PEDIDOC"
                " INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
                " AND PEDIDOI.CODCLIENTE = PEDIDOC.CODCLIENTE"
                " AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
                " AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO"
                " AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"
                " INNER JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"
                " WHERE PEDIDOC.FATURADO = 'S' AND PEDIDOC.CODCLIENTE = :CODCLIENTE"
                " AND PEDIDOC.DATAFATURA >= :DATAINI AND CDOPERC.MAPAVENDA = 'S'"_s);
        qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
        qry.ParamByName(u"DATAINI"_s).AsDate(pDataIni);
        qry.Open();
        return qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao verificar o histórico de compras do cliente."_s, e);
    }
}

// Status, in-use and print marks

namespace {

bool setaFaturado(TFbConexao &pConexao, const QString &pCodempresa, const QString &pTipopedido,
                  const QString &pCodpedido)
{
    try {
        return executaPedidoc(pConexao,
                       u"UPDATE PEDIDOC SET FATURADO = 'S', DATAFATURA = :DATAFATURA,"
                       " HORAFATURA = :HORAFATURA WHERE "_s
                           + g_condicaoChave,
                       [&](TQueryBdeDbExpress &q) {
                           q.ParamByName(u"DATAFATURA"_s).AsDate(TSessao::get().DataMov());
                           q.ParamByName(u"HORAFATURA"_s)
                               .AsString(QTime::currentTime().toString(u"HH:mm"_s));
                           ligaChave(q, pCodempresa, pTipopedido, pCodpedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Não foi possível setar o pedido como faturado.\rMotivo: "_s
                                 + mensagemDe(e),
                             e);
    }
}

} // namespace

bool TPedidocDaoImpl::SetaFaturado(const TVenda &pVenda)
{
    const std::shared_ptr<TPedidoc> &cabecalho = pVenda.Cabecalho();
    if (!cabecalho)
        return false;
    return setaFaturado(vConexao, codigoDaFilial(*cabecalho), cabecalho->Tipopedido,
                        cabecalho->Codpedido);
}

bool TPedidocDaoImpl::SetaFaturado(const TPedidoc &pPedidoc)
{
    return setaFaturado(vConexao, pPedidoc.Codempresa, pPedidoc.Tipopedido, pPedidoc.Codpedido);
}

void TPedidocDaoImpl::SetaNaoFaturadoOrcamento(const TPedidoc *pPedidoc)
{
    if (!pPedidoc)
        return;
    executaPedidoc(vConexao,
            u"UPDATE PEDIDOC SET FATURADO = 'N' WHERE "_s + g_condicaoChave
                + u" AND TIPODAV = 'O'"_s,
            [&](TQueryBdeDbExpress &q) {
                ligaChave(q, pPedidoc->Codempresa, pPedidoc->Tipopedido, pPedidoc->Codpedido);
            });
}

bool TPedidocDaoImpl::FAtualizaPedidoBloqueado(const QString &pCodPedido, const QString &pCodCli,
                                               const QString &pTipoPed, const QString &pAutoriza)
{
    try {
        return executaPedidoc(vConexao,
                       u"UPDATE PEDIDOC SET STATUSPEDIDO = :STATUSPEDIDO WHERE CODPEDIDO ="
                       " :CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND TIPOPEDIDO = :TIPOPEDIDO"_s,
                       [&](TQueryBdeDbExpress &q) {
                           q.ParamByName(u"STATUSPEDIDO"_s).AsString(pAutoriza);
                           q.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
                           q.ParamByName(u"CODCLIENTE"_s).AsString(pCodCli);
                           q.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPed);
                       })
               > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao atualizar o pedido bloqueado."_s, e);
    }
}

bool TPedidocDaoImpl::AtualizaStatusPedido(const QString &pCodEmpresa, const QString &pNumPedido,
                                           int pStatus1, int pStatus2)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pNumPedido}))
        return false;
    try {
        return executaPedidoc(vConexao,
                       u"UPDATE PEDIDOC SET STATUS_PRE_VENDA1 = :STATUS1, STATUS_PRE_VENDA2 ="
                       " :STATUS2 WHERE CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO"_s,
                       [&](TQueryBdeDbExpress &q) {
                           q.ParamByName(u"STATUS1"_s).AsInteger(pStatus1);
                           q.ParamByName(u"STATUS2"_s).AsInteger(pStatus2);
                           q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
                           q.ParamByName(u"CODPEDIDO"_s).AsString(pNumPedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TPedidocDaoImpl::setaUsadoPor(const TPedidoc &pPedido)
{
    try {
        const QString codempresa = codigoDaFilial(pPedido);
        if (!VerificaExistenciaPedido(codempresa, pPedido.Tipopedido, pPedido.Codpedido))
            return false;
        QString sql =
            u"UPDATE PEDIDOC SET USADOPOR = :USADOPOR, REGISTROEMUSO = :REGISTROEMUSO,"
            " USUARIOWINDOWS = :USUARIOWINDOWS, NOMEMAQUINA = :NOMEMAQUINA,"
            " HASHMAQUINA = :HASHMAQUINA, APLICATIVOUSANDOREGISTRO = :APLICATIVOUSANDOREGISTRO,"
            " VERSAO = :VERSAO WHERE "_s
            + g_condicaoChave;
        const bool toma = pPedido.Registroemuso == u"S"_s;
        // Taken only when free or already held by the same user: the check and the mark are
        // one statement, so two workstations cannot both take the document.
        if (toma)
            sql += u" AND (COALESCE(REGISTROEMUSO, 'N') <> 'S'"
                   " OR COALESCE(USADOPOR, '') = :USADOPORATUAL)"_s;
        return executaPedidoc(vConexao, sql,
                       [&](TQueryBdeDbExpress &q) {
                           q.ParamByName(u"USADOPOR"_s).AsString(pPedido.Usadopor);
                           q.ParamByName(u"REGISTROEMUSO"_s).AsString(pPedido.Registroemuso);
                           q.ParamByName(u"USUARIOWINDOWS"_s).AsString(pPedido.UsuarioWindows);
                           q.ParamByName(u"NOMEMAQUINA"_s).AsString(pPedido.NomeMaquina);
                           q.ParamByName(u"HASHMAQUINA"_s).AsString(pPedido.HashMaquina);
                           q.ParamByName(u"APLICATIVOUSANDOREGISTRO"_s)
                               .AsString(pPedido.AplicativoUsandoRegistro);
                           q.ParamByName(u"VERSAO"_s).AsString(pPedido.Versao);
                           if (toma)
                               q.ParamByName(u"USADOPORATUAL"_s).AsString(pPedido.Usadopor);
                           ligaChave(q, codempresa, pPedido.Tipopedido, pPedido.Codpedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

namespace {

/// USADOPOR of the row marked in use and recorded under another user; none otherwise.
std::optional<QString> ocupante(TFbConexao &pConexao, const QString &pCodEmpresa,
                                const QString &pTipoPedido, const QString &pCodPedido,
                                const QString &pUsuario)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT USADOPOR, REGISTROEMUSO FROM PEDIDOC WHERE "_s + g_condicaoChave
            + u" AND USUARIO <> :USUARIO"_s);
    ligaChave(qry, pCodEmpresa, pTipoPedido, pCodPedido);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.Open();
    if (qry.Eof() || qry.FieldByName(u"REGISTROEMUSO"_s).AsString() != u"S"_s)
        return std::nullopt;
    return qry.FieldByName(u"USADOPOR"_s).AsString();
}

} // namespace

bool TPedidocDaoImpl::VerificaPedidoEmUso(const QString &pCodEmpresa, const QString &pTipoPedido,
                                          const QString &pCodPedido, const QString &pUsuario)
{
    try {
        return ocupante(vConexao, pCodEmpresa, pTipoPedido, pCodPedido, pUsuario).has_value();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao verificar se o pedido está em uso."_s, e);
    }
}

QString TPedidocDaoImpl::RetornaUsuarioPedidoEmUso(const QString &pCodEmpresa,
                                                   const QString &pTipoPedido,
                                                   const QString &pCodPedido,
                                                   const QString &pUsuario)
{
    try {
        return ocupante(vConexao, pCodEmpresa, pTipoPedido, pCodPedido, pUsuario)
            .value_or(QString());
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao verificar o usuário do pedido em uso."_s, e);
    }
}

bool TPedidocDaoImpl::LimpaRegistroEmUso(const QString &pCodEmpresa, const QString &pTipoPedido,
                                         const QString &pCodPedido, const QString &pUsuario)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido, pUsuario}))
        return false;
    try {
        return executaPedidoc(vConexao,
                       u"UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = '',"
                       " USUARIOWINDOWS = '', NOMEMAQUINA = '', HASHMAQUINA = '',"
                       " USUARIOLIBEROUREGISTROEMUSO = :USUARIO WHERE "_s
                           + g_condicaoChave,
                       [&](TQueryBdeDbExpress &q) {
                           q.ParamByName(u"USUARIO"_s).AsString(pUsuario);
                           ligaChave(q, pCodEmpresa, pTipoPedido, pCodPedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TPedidocDaoImpl::LimpaRegistroEmUsoOS(const QString &pCodEmpresa, const QString &pUsuario,
                                           int pIdOSCabec)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pUsuario}) || pIdOSCabec <= 0)
        return false;
    try {
        return executaPedidoc(vConexao,
                       u"UPDATE OS_OSCABECALHO SET REGISTROEMUSO = 0, USADOPOR = '',"
                       " USUARIOWINDOWS = '', USUARIOLIBEROUREGISTROEMUSO = :USUARIO"
                       " WHERE CODEMPRESA = :CODEMPRESA AND IDOS_OSCABECALHO = :IDOS"_s,
                       [&](TQueryBdeDbExpress &q) {
                           q.ParamByName(u"USUARIO"_s).AsString(pUsuario);
                           q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
                           q.ParamByName(u"IDOS"_s).AsInteger(pIdOSCabec);
                       })
               > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TPedidocDaoImpl::IncrementaVezesImpresso(const TVenda &pVenda)
{
    const std::shared_ptr<TPedidoc> &cabecalho = pVenda.Cabecalho();
    if (!cabecalho)
        return false;
    try {
        return executaPedidoc(vConexao,
                       u"UPDATE PEDIDOC SET VEZESIMPRESSO = COALESCE(VEZESIMPRESSO, 0) + 1,"
                       " QTDEIMPRESSAO = COALESCE(QTDEIMPRESSAO, 0) + 1 WHERE "_s
                           + g_condicaoChave,
                       [&](TQueryBdeDbExpress &q) {
                           ligaChave(q, codigoDaFilial(*cabecalho), cabecalho->Tipopedido,
                                     cabecalho->Codpedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

bool TPedidocDaoImpl::AtualizaVezesImpresso(const QString &pCodEmpresa, const QString &pTipoPedido,
                                            const QString &pCodPedido, int xImpressoes)
{
    try {
        return executaPedidoc(vConexao,
                       u"UPDATE PEDIDOC SET VEZESIMPRESSO = :VEZES WHERE "_s + g_condicaoChave,
                       [&](TQueryBdeDbExpress &q) {
                           q.ParamByName(u"VEZES"_s).AsInteger(xImpressoes);
                           ligaChave(q, pCodEmpresa, pTipoPedido, pCodPedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Não foi possível atualizar o pedido.\rMotivo: "_s + mensagemDe(e),
                             e);
    }
}

namespace {

/// The first column of the keyed row; none when there is no row.
std::optional<TFbCampo> campoDaChave(TQueryBdeDbExpress &pQry, const QString &pColuna,
                                     const QString &pCodEmpresa, const QString &pTipoPedido,
                                     const QString &pCodPedido)
{
    pQry.SQL(u"SELECT %1 FROM PEDIDOC WHERE "_s.arg(pColuna) + g_condicaoChave);
    ligaChave(pQry, pCodEmpresa, pTipoPedido, pCodPedido);
    pQry.Open();
    if (pQry.Eof())
        return std::nullopt;
    return pQry.Fields(0);
}

} // namespace

int TPedidocDaoImpl::ConsultaImpressoes(const QString &pCodempresa, const QString &pCodpedido,
                                        const QString &pTipopedido)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        const auto campo =
            campoDaChave(qry, u"VEZESIMPRESSO"_s, pCodempresa, pTipopedido, pCodpedido);
        return campo ? campo->AsInteger() : 0;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

double TPedidocDaoImpl::RetornaTotalPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                                           const QString &pCodPedido)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido}))
        return 0.0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        const auto campo =
            campoDaChave(qry, u"TOTALPEDIDO"_s, pCodEmpresa, pTipoPedido, pCodPedido);
        return campo ? campo->AsFloat() : 0.0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TPedidocDaoImpl::AtualizaTotalPedido(const QString &pCodEmpresa, const QString &pTipoPedido,
                                          const QString &pCodPedido, double pTotalPedido)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido}))
        return false;
    try {
        return executaPedidoc(vConexao,
                       u"UPDATE PEDIDOC SET TOTALPEDIDO = :TOTAL WHERE "_s + g_condicaoChave,
                       [&](TQueryBdeDbExpress &q) {
                           q.ParamByName(u"TOTAL"_s).AsFloat(pTotalPedido);
                           ligaChave(q, pCodEmpresa, pTipoPedido, pCodPedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

TInformacaoPedido TPedidocDaoImpl::VerificaSePedidoFoiAlterado(const QString &pCodEmpresa,
                                                               const QString &pTipoPedido,
                                                               const QString &pCodPedido,
                                                               bool pPreVenda)
{
    TInformacaoPedido info;
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido}))
        return info;
    try {
        TQueryBdeDbExpress qry(vConexao);
        QString sql =
            u"SELECT PEDIDOC.TOTALPEDIDO, PEDIDOC.FATURADO, COUNT(*) AS QTDEITENS FROM PEDIDOC"
            " INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
            " AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO"
            " WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO"
            " AND PEDIDOC.CODPEDIDO = :CODPEDIDO AND PEDIDOI.CANCELADO = 'N'"_s;
        if (pPreVenda)
            sql += u" AND COALESCE(PEDIDOC.ID_DAVPV, '') <> ''"_s;
        sql += u" GROUP BY 1, 2"_s;
        qry.SQL(sql);
        ligaChave(qry, pCodEmpresa, pTipoPedido, pCodPedido);
        qry.Open();
        if (!qry.Eof()) {
            info.PedidoExiste = true;
            info.TotalPedido = qry.Fields(0).AsFloat();
            info.Faturado = qry.Fields(1).AsString();
            info.QtdeItens = qry.Fields(2).AsInteger();
        }
        return info;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao retornar as informações do pedido."_s, e);
    }
}

bool TPedidocDaoImpl::IsPedidoExcluido(const QString &pCodEmpresa, const QString &pTipoPedido,
                                       const QString &pCodPedido)
{
    try {
        return !VerificaExistenciaPedido(pCodEmpresa, pTipoPedido, pCodPedido);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e), e);
    }
}

bool TPedidocDaoImpl::IsPedidoExcluidoOuCancelado(const QString &pCodEmpresa,
                                                  const QString &pTipoPedido,
                                                  const QString &pCodPedido)
{
    if (funcoes::AlgumVazio({pCodEmpresa, pTipoPedido, pCodPedido}))
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        const auto campo = campoDaChave(qry, u"FATURADO"_s, pCodEmpresa, pTipoPedido, pCodPedido);
        return !campo || campo->AsString() == u"X"_s;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TPedidocDaoImpl::AtualizaDataHoraPrioridadeEntrega(const TPedidoc *pCabec)
{
    if (!pCabec)
        return false;
    try {
        return executaPedidoc(vConexao,
                       u"UPDATE PEDIDOC SET DATAENTREGA = :DATAENTREGA, HORAENTREGA ="
                       " :HORAENTREGA, PRIORIDADEENTREGA = :PRIORIDADEENTREGA WHERE "_s
                           + g_condicaoChave,
                       [&](TQueryBdeDbExpress &q) {
                           if (pCabec->Dataentrega.isValid())
                               q.ParamByName(u"DATAENTREGA"_s).AsDate(pCabec->Dataentrega.date());
                           else
                               q.ParamByName(u"DATAENTREGA"_s).Clear();
                           q.ParamByName(u"HORAENTREGA"_s).AsString(pCabec->Horaentrega);
                           q.ParamByName(u"PRIORIDADEENTREGA"_s)
                               .AsString(pCabec->Prioridadeentrega);
                           ligaChave(q, codigoDaFilial(*pCabec), pCabec->Tipopedido,
                                     pCabec->Codpedido);
                       })
               > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(
            u"Houve um erro ao atualizar os campos referentes a controle de entrega do pedido."_s,
            e);
    }
}

bool TPedidocDaoImpl::PedidoPossuiItemAvulso(const QString &pCodEmpresa,
                                             const QString &pTipoPedido,
                                             const QString &pCodPedido)
{
    return existe(vConexao,
                  u"SELECT FIRST 1 1 FROM PEDIDOI WHERE "_s + g_condicaoChave
                      + u" AND (CODPROD LIKE 'P%' OR CODPROD LIKE 'S%')"_s,
                  [&](TQueryBdeDbExpress &q) {
                      ligaChave(q, pCodEmpresa, pTipoPedido, pCodPedido);
                  });
}

bool TPedidocDaoImpl::ExistemItensAEntregarPorPedido(const QString &pCodemp,
                                                     const QString &pCodprd,
                                                     const QString &pCodped,
                                                     const QString &pTipped)
{
    const QString condicaoItem =
        u" AND COALESCE(ENTREGAI.STATUS, '') <> '' AND COALESCE(ENTREGAI.STATUS, '') <> '09'"
        " AND ENTREGAI.DATAENTREGA IS NULL"_s;
    auto soma = [&](const QString &pSql) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pSql + condicaoItem);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodemp);
        qry.ParamByName(u"CODPROD"_s).AsString(pCodprd);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodped);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipped);
        qry.Open();
        return qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
    };
    try {
        if (soma(u"SELECT SUM(ENTREGAI.QUANTIDADE) FROM ENTREGAI INNER JOIN ENTREGAC"
                 " ON ENTREGAC.IDENTREGAC = ENTREGAI.IDENTREGAC"
                 " AND ENTREGAC.CODEMPRESA = ENTREGAI.CODEMPRESA"
                 " WHERE ENTREGAI.CODEMPRESA = :CODEMPRESA AND ENTREGAI.CODPROD = :CODPROD"
                 " AND ENTREGAC.DOCUMENTO = :CODPEDIDO AND ENTREGAC.TIPO = :TIPOPEDIDO"_s)
            > 0)
            return true;
        if (pTipped.trimmed() == u"55"_s)
            return false;
        return soma(u"SELECT SUM(ENTREGAI.QUANTIDADE) FROM PEDIDOC INNER JOIN ENTREGAC"
                    " ON ENTREGAC.CODEMPRESA = PEDIDOC.CODEMPRESAIMPORTADO"
                    " AND ENTREGAC.DOCUMENTO = PEDIDOC.CODPEDIDOIMPORTADO"
                    " AND ENTREGAC.TIPO = PEDIDOC.TIPOPEDIDOIMPORTADO"
                    " INNER JOIN ENTREGAI ON ENTREGAI.IDENTREGAC = ENTREGAC.IDENTREGAC"
                    " AND ENTREGAI.CODEMPRESA = ENTREGAC.CODEMPRESA"
                    " WHERE ENTREGAI.CODEMPRESA = :CODEMPRESA AND ENTREGAI.CODPROD = :CODPROD"
                    " AND PEDIDOC.CODPEDIDO = :CODPEDIDO AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO"_s)
               > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TPedidocDaoImpl::verificaPedidoFornecedor(const QString &pCodEmpresa,
                                               const QString &pTipoPedido,
                                               const QString &pCodPedido,
                                               const QString &pCodFornece)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT PEDIDOC.CODEMPRESA, PEDIDOC.FATURADO FROM PEDIDOC"
                " INNER JOIN FORNECE ON PEDIDOC.CODCLIENTE = FORNECE.CODCLIENTE"
                " WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO"
                " AND PEDIDOC.CODPEDIDO = :CODPEDIDO AND FORNECE.CODFORNEC = :CODFORNEC"_s);
        ligaChave(qry, pCodEmpresa, pTipoPedido, pCodPedido);
        qry.ParamByName(u"CODFORNEC"_s).AsString(pCodFornece);
        qry.Open();
        return !qry.Eof() && qry.FieldByName(u"FATURADO"_s).AsString() == u"S"_s;
    } catch (const std::exception &e) {
        relancaComMotivo(QString(), e);
    }
}

bool TPedidocDaoImpl::VariosPedidosGeradaPorPedidoOS(const QString &pCodEmp,
                                                     const QString &pNumNf,
                                                     const QString &pSerie)
{
    if (funcoes::AlgumVazio({pCodEmp, pNumNf, pSerie}))
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT COUNT(IDOS_OSCABECALHO) FROM OS_OSENCERRAMENTO WHERE CODPEDIDO IN"
                " (SELECT NFEPEDI.CODPEDIDO FROM NFEPEDI WHERE NFEPEDI.CODEMPRESA = :CODEMPRESA"
                " AND NFEPEDI.NUMNF = :NUMNF AND NFEPEDI.SERIE = :SERIE)"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmp);
        qry.ParamByName(u"NUMNF"_s).AsString(pNumNf);
        qry.ParamByName(u"SERIE"_s).AsString(pSerie);
        qry.Open();
        return !qry.Eof() && qry.Fields(0).AsInteger() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao verificar se o pedido é proveniente de uma O.S."_s, e);
    }
}

// Import and destination links

namespace {

const QString g_importadosDe =
    u"CODPEDIDOIMPORTADO = :CODPEDIDO AND TIPOPEDIDOIMPORTADO = :TIPOPEDIDO"
    " AND CODEMPRESAIMPORTADO = :CODEMPRESA"_s;

/// pFalha + CR + reason + CR + class.
[[noreturn]] void relancaImportado(const QString &pFalha, const std::exception &pErro)
{
    relancaComMotivo(pFalha, pErro);
}

} // namespace

bool TPedidocDaoImpl::VerificaPedidoImportado(const QString &pCodEmpresa,
                                              const QString &pTipoPedido,
                                              const QString &pCodPedido, bool pIgnoraTipo55)
{
    return existe(vConexao,
                  u"SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE "_s + g_importadosDe
                      + (pIgnoraTipo55 ? u" AND TIPOPEDIDO <> '55'"_s : QString()),
                  [&](TQueryBdeDbExpress &q) {
                      ligaChave(q, pCodEmpresa, pTipoPedido, pCodPedido);
                  });
}

QString TPedidocDaoImpl::VerificaPedidoImportado(const QString &pCodEmpresa,
                                                 const QString &pTipoPedido,
                                                 const QString &pCodPedido,
                                                 const QString & /*pRotina*/)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE "_s + g_importadosDe);
    ligaChave(qry, pCodEmpresa, pTipoPedido, pCodPedido);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}

QString TPedidocDaoImpl::RetornaPedidoImportado(const QString &pCodemp, const QString &pCodped,
                                                const QString &pTipped)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT CODEMPRESAIMPORTADO || TIPOPEDIDOIMPORTADO || CODPEDIDOIMPORTADO"
                " AS PEDIDOIMPORTADO FROM PEDIDOC WHERE "_s
                + g_condicaoChave);
        ligaChave(qry, pCodemp, pTipped, pCodped);
        qry.Open();
        return qry.Eof() ? QString() : qry.Fields(0).AsString();
    } catch (const std::exception &e) {
        relancaImportado(u"Houve um problema ao consultar o pedido importado."_s, e);
    }
}

std::shared_ptr<TPedidoc> TPedidocDaoImpl::RetornaPedidoImportadoDAV(const QString &pCodempresa,
                                                                     const QString &pCodpedido,
                                                                     const QString &pTipopedido)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 CODPEDIDO, TIPOPEDIDO, CODEMPRESA FROM PEDIDOC WHERE "_s
                + g_importadosDe);
        ligaChave(qry, pCodempresa, pTipopedido, pCodpedido);
        qry.Open();
        if (qry.Eof())
            return nullptr;
        auto pedido = std::make_shared<TPedidoc>();
        pedido->Codpedido = qry.Fields(0).AsString();
        pedido->Tipopedido = qry.Fields(1).AsString();
        pedido->Filial = std::make_shared<TFiliais>();
        pedido->Filial->Codempresa = qry.Fields(2).AsString();
        return pedido;
    } catch (const std::exception &e) {
        relancaImportado(u"Houve um problema ao consultar o pedido importado."_s, e);
    }
}

TPedidoImportador TPedidocDaoImpl::RetornaPedidoImportador(const TPedidoc &pPedidoC)
{
    TPedidoImportador importador;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 CODEMPRESA, CODPEDIDO, TIPOPEDIDO, TIPODOCUMENTOPEDIDO, CODCLIENTE"
            " FROM PEDIDOC WHERE "_s
            + g_importadosDe + u" ORDER BY DATAPEDIDO DESC, HORA DESC"_s);
    ligaChave(qry, codigoDaFilial(pPedidoC), pPedidoC.Tipopedido, pPedidoC.Codpedido);
    qry.Open();
    if (!qry.Eof()) {
        importador.codEmpresa = qry.Fields(0).AsString();
        importador.codPedido = qry.Fields(1).AsString();
        importador.tipoPedido = qry.Fields(2).AsString();
        importador.tipoDocumento = qry.Fields(3).AsInteger();
        importador.codCliente = qry.Fields(4).AsString();
    }
    return importador;
}

std::shared_ptr<TPedidoc> TPedidocDaoImpl::RetornaPedidoImportadoOrc(const QString &pCodempresa,
                                                                     const QString &pCodpedido,
                                                                     const QString &pTipopedido)
{
    if (funcoes::AlgumVazio({pCodempresa, pCodpedido, pTipopedido}))
        return nullptr;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT ORCAMENTO.CODEMPRESA, ORCAMENTO.TIPOPEDIDO, ORCAMENTO.CODPEDIDO,"
                " COUNT(IMPORTADOS.CODPEDIDO) FROM PEDIDOC PEDIDO"
                " INNER JOIN PEDIDOC ORCAMENTO ON ORCAMENTO.CODEMPRESA = PEDIDO.CODEMPRESA"
                " AND ORCAMENTO.CODPEDIDO = PEDIDO.CODPEDIDOIMPORTADO"
                " AND ORCAMENTO.TIPOPEDIDO = PEDIDO.TIPOPEDIDOIMPORTADO AND ORCAMENTO.TIPODAV = 'O'"
                " INNER JOIN PEDIDOC IMPORTADOS"
                " ON IMPORTADOS.CODEMPRESAIMPORTADO = ORCAMENTO.CODEMPRESA"
                " AND IMPORTADOS.CODPEDIDOIMPORTADO = ORCAMENTO.CODPEDIDO"
                " AND IMPORTADOS.TIPOPEDIDOIMPORTADO = ORCAMENTO.TIPOPEDIDO"
                " WHERE PEDIDO.CODEMPRESA = :CODEMPRESA AND PEDIDO.TIPOPEDIDO = :TIPOPEDIDO"
                " AND PEDIDO.CODPEDIDO = :CODPEDIDO GROUP BY 1, 2, 3"_s);
        ligaChave(qry, pCodempresa, pTipopedido, pCodpedido);
        qry.Open();
        if (qry.Eof() || qry.Fields(3).AsInteger() >= 2)
            return nullptr;
        auto orcamento = std::make_shared<TPedidoc>();
        orcamento->Codempresa = qry.Fields(0).AsString();
        orcamento->Tipopedido = qry.Fields(1).AsString();
        orcamento->Codpedido = qry.Fields(2).AsString();
        return orcamento;
    } catch (const std::exception &e) {
        relancaImportado(u"Houve um problema ao consultar o código do pedido importado."_s, e);
    }
}

TTipoDocumentoPedido TPedidocDaoImpl::BuscaDocumento(const QString &pCodEmpresa,
                                                     const QString &pTipoPedido,
                                                     const QString &pCodPedido)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 CODPEDIDO, CODEMPRESA, TIPOPEDIDO, TIPODOCUMENTOPEDIDO"
                " FROM PEDIDOC WHERE "_s
                + g_importadosDe);
        ligaChave(qry, pCodEmpresa, pTipoPedido, pCodPedido);
        qry.Open();
        if (qry.Eof())
            return tdNenhum;
        const QString codpedido = qry.Fields(0).AsString();
        const QString codempresa = qry.Fields(1).AsString();
        const QString tipopedido = qry.Fields(2).AsString();
        const int guardado = qry.Fields(3).AsInteger();
        qry.Close();
        TTipoDocumentoPedido tipo = tdNenhum;
        if (guardado == tdCupomFiscal || guardado == tdNFCe || guardado == tdSAT
            || guardado == tdDAVNaoFiscal)
            tipo = TTipoDocumentoPedido(guardado);
        if (tipopedido == u"56"_s && tipo == tdNenhum)
            for (int t = 1; t <= 3; ++t)
                if (ExisteRegistroFiscal(codempresa, tipopedido, t, codpedido))
                    return TTipoDocumentoPedido(t);
        return tipo;
    } catch (const std::exception &) {
        return tdNenhum;
    }
}

namespace {

const QString g_nfePediViva =
    u"FROM NFEPEDI INNER JOIN NFSAIDC ON NFSAIDC.NUMNF = NFEPEDI.NUMNF"
    " AND NFSAIDC.CODEMPRESA = NFEPEDI.CODEMPRESA AND NFSAIDC.SERIE = NFEPEDI.SERIE"
    " WHERE NFEPEDI.CODPEDIDO = :CODPEDIDO AND NFEPEDI.TIPOPEDIDO = :TIPOPEDIDO"
    " AND NFEPEDI.CODEMPRESAPEDIDO = :CODEMPRESA AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'"_s;

} // namespace

bool TPedidocDaoImpl::VerificaNfePedi(const QString &pCodEmpresa, const QString &pTipoPedido,
                                      const QString &pCodPedido)
{
    return existe(vConexao, u"SELECT FIRST 1 1 "_s + g_nfePediViva, [&](TQueryBdeDbExpress &q) {
        ligaChave(q, pCodEmpresa, pTipoPedido, pCodPedido);
    });
}

QString TPedidocDaoImpl::VerificaNfePedi(const QString &pCodEmpresa, const QString &pTipoPedido,
                                         const QString &pCodPedido, const QString & /*pRotina*/)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 NFSAIDC.CODPEDIDO "_s + g_nfePediViva);
    ligaChave(qry, pCodEmpresa, pTipoPedido, pCodPedido);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}

QString TPedidocDaoImpl::RetornaDocumentoDestino(const QString &pCodpedido,
                                                 const QString &pTipopedido,
                                                 const QString &pCodempresa)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(
            u"SELECT FIRST 1 * FROM ("
            " SELECT CAST('' AS VARCHAR(10)) AS NUMNF, CAST('' AS VARCHAR(10)) AS SERIE,"
            " P.TIPOPEDIDO, P.CODPEDIDO, P.DATAFATURA, P.HORAFATURA,"
            " CAST('DAV' AS VARCHAR(10)) AS TIPODOCDESTINO FROM PEDIDOC P"
            " WHERE P.TIPOPEDIDO = '55' AND P.TIPODAV = 'F'"
            " AND P.CODPEDIDOIMPORTADO = :CODPEDIDO AND P.TIPOPEDIDOIMPORTADO = :TIPOPEDIDO"
            " AND P.CODEMPRESAIMPORTADO = :CODEMPRESA"
            " AND EXISTS (SELECT 1 FROM PEDIDOC O WHERE O.CODPEDIDO = :CODPEDIDO"
            " AND O.TIPOPEDIDO = :TIPOPEDIDO AND O.TIPODAV = 'O')"
            " UNION ALL"
            " SELECT N.NUMNF, N.SERIE, P.TIPOPEDIDO, P.CODPEDIDO, N.DT_EMISSAO, N.HORASAIDA,"
            " 'NFE_NFCE' FROM NFSAIDC N INNER JOIN PEDIDOC P ON P.CODPEDIDO = N.CODPEDIDO"
            " AND P.TIPOPEDIDO = N.TIPOPEDIDO AND P.CODEMPRESA = N.CODEMPRESA"
            " WHERE P.CODPEDIDOIMPORTADO = :CODPEDIDO AND P.TIPOPEDIDOIMPORTADO = :TIPOPEDIDO"
            " AND P.CODEMPRESAIMPORTADO = :CODEMPRESA"
            " UNION ALL"
            " SELECT E.NUMNF, E.SERIE, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAFATURA, P.HORAFATURA,"
            " 'NFE_VARPED' FROM NFEPEDI E INNER JOIN PEDIDOC P ON P.CODEMPRESA ="
            " E.CODEMPRESAPEDIDO AND P.TIPOPEDIDO = E.TIPOPEDIDO AND P.CODPEDIDO = E.CODPEDIDO"
            " WHERE P.CODPEDIDO = :CODPEDIDO AND P.TIPOPEDIDO = :TIPOPEDIDO"
            " AND P.CODEMPRESA = :CODEMPRESA"
            " UNION ALL"
            " SELECT C.CUPOM, C.PDV, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAFATURA, P.HORAFATURA,"
            " 'CUPOM' FROM ENCERRA C INNER JOIN PEDIDOC P ON P.CODEMPRESA = C.CODEMPRESADAV"
            " AND P.CODPEDIDO = C.CODDAV WHERE C.CODDAV = :CODPEDIDO AND C.TIPODAV = 'P'"
            " AND C.CODEMPRESADAV = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO"
            ") ORDER BY 5 DESC, 6 DESC"_s);
        ligaChave(qry, pCodempresa, pTipopedido, pCodpedido);
        qry.Open();
        if (qry.Eof())
            return QString();
        const QString numero = qry.FieldByName(u"NUMNF"_s).AsString().trimmed();
        const QString serie = qry.FieldByName(u"SERIE"_s).AsString().trimmed();
        const QString tipo = qry.FieldByName(u"TIPOPEDIDO"_s).AsString().trimmed();
        const QString origem = qry.FieldByName(u"TIPODOCDESTINO"_s).AsString().trimmed();
        if (origem == u"DAV"_s)
            return u"Pré-Venda: "_s + qry.FieldByName(u"CODPEDIDO"_s).AsString().trimmed();
        if (origem == u"NFE_NFCE"_s)
            return (tipo == u"56"_s ? u"NFC-e: "_s : u"NF-e: "_s) + numero + u'/' + serie;
        if (origem == u"NFE_VARPED"_s)
            return u"NF-e: "_s + numero + u'/' + serie;
        return u"Cupom: "_s + numero + u'/' + serie;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Não foi possível localizar o documento de destino. Motivo: "_s, e);
    }
}

std::optional<TColPedidoc> TPedidocDaoImpl::FRetornaColecaoPedVinculado(const TCondicao &pCondicao)
{
    TQueryBdeDbExpress qry(vConexao);
    QString sql = u"SELECT PEDIDOC.FATURADO, PEDIDOC.CODPEDIDO, PEDIDOC.CODEMPRESA,"
                  " PEDIDOC.TIPOPEDIDO, (SELECT FIRST 1 NFSAIDC.NUMNF FROM NFSAIDC"
                  " WHERE NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA"
                  " AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO"
                  " AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO) AS NUMNF FROM PEDIDOC"
                  " INNER JOIN PEDIDOI ON PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO"
                  " AND PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
                  " AND PEDIDOI.CODCLIENTE = PEDIDOC.CODCLIENTE"
                  " LEFT JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"_s;
    if (!pCondicao.Vazia())
        sql += u' ' + pCondicao.LinhaWhere();
    qry.SQL(sql);
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColPedidoc lista;
    for (; !qry.Eof(); qry.Next()) {
        auto pedido = std::make_shared<TPedidoc>();
        pedido->Faturado = qry.Fields(0).AsString();
        pedido->Codpedido = qry.Fields(1).AsString();
        pedido->NumNFVinculado = qry.Fields(4).AsString();
        lista.PAdiciona(std::move(pedido));
    }
    return lista;
}

QString TPedidocDaoImpl::VerificaPedidoDuplicadoPortoSeguro(const QString &pCodDAV)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT PEDIDOC.CODEMPRESA, PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO, NFSAIDC.NUMNF,"
            " NFSAIDC.SERIE, NFSAIDC.CANCELADO FROM PEDIDOC"
            " LEFT JOIN NFEPEDI ON NFEPEDI.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA"
            " AND NFEPEDI.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFEPEDI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
            " LEFT JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = NFEPEDI.CODEMPRESA"
            " AND NFSAIDC.NUMNF = NFEPEDI.NUMNF AND NFSAIDC.SERIE = NFEPEDI.SERIE"
            " WHERE PEDIDOC.OBSERVACAO LIKE :PADRAO ESCAPE '\\' AND PEDIDOC.TIPOPEDIDO = '55'"
            " ORDER BY 6 NULLS FIRST, 5 NULLS FIRST, 4 NULLS FIRST, 3 NULLS FIRST"_s);
    // The code is matched as text: LIKE wildcards in it stand for themselves.
    QString codigo = pCodDAV;
    codigo.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    qry.ParamByName(u"PADRAO"_s).AsString(u"%DAV:"_s + codigo + u'%');
    qry.Open();
    if (qry.Eof() || !qry.Fields(3).IsNull())
        return QString();
    return qry.Fields(2).AsString();
}

std::optional<TColPedidoc> TPedidocDaoImpl::FRetornaColecaoSimplesPesquisa(
    const TCondicao &pCondicao)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT PEDIDOC.*, COALESCE(CLIENTE.NOME, '') AS NOMECLIENTE,"
            " COALESCE(CLIENTE.NOMEFANTASIA, '') AS NOMEFANTASIA,"
            " COALESCE(VENDEND.NOME, '') AS NOMEVENDEDOR FROM PEDIDOC\n"_s
            + pCondicao.Fragmento());
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    const TMapa mapa = mapeia(qry);
    const bool comImpostos = qry.FindField(u"CODOPERIMPOSTOSPREVENDA"_s).has_value();
    TColPedidoc lista;
    for (; !qry.Eof(); qry.Next()) {
        TPedidoc linha;
        leLinha(qry, mapa, linha);
        auto pedido = std::make_shared<TPedidoc>();
        pedido->Filial->Codempresa = linha.Codempresa;
        pedido->Tipopedido = linha.Tipopedido;
        pedido->Codpedido = linha.Codpedido;
        pedido->Cliente->Codcliente = linha.Codcliente;
        pedido->Cliente->Nome = qry.FieldByName(u"NOMECLIENTE"_s).AsString();
        pedido->Cliente->Nomefantasia = qry.FieldByName(u"NOMEFANTASIA"_s).AsString();
        pedido->Datapedido = linha.Datapedido;
        pedido->Hora = linha.Hora;
        pedido->Observacao1 = linha.Observacao1;
        pedido->Descontovlr = linha.Descontovlr;
        pedido->Totalpedido = linha.Totalpedido;
        pedido->Observacao2 = linha.Observacao2;
        pedido->Observacao3 = linha.Observacao3;
        pedido->Observacao = linha.Observacao;
        pedido->Usuarioliberacao = linha.Usuarioliberacao;
        pedido->Tipofrete = linha.Tipofrete;
        pedido->Frete = linha.Frete;
        pedido->Vezesimpresso = linha.Vezesimpresso;
        pedido->Codtvenda = linha.Codtvenda;
        if (vDav) {
            pedido->Dtvalidadedocto = linha.Dtvalidadedocto;
            pedido->Tipodav = linha.Tipodav;
            pedido->Id_davpv = linha.Id_davpv;
            pedido->Faturado = linha.Faturado;
        }
        if (!linha.Codvendedor.trimmed().isEmpty()) {
            pedido->Vendedor->Codvendedor = linha.Codvendedor;
            pedido->Vendedor->Nome = qry.FieldByName(u"NOMEVENDEDOR"_s).AsString();
        }
        pedido->DestinoPedido = linha.DestinoPedido;
        if (comImpostos) {
            pedido->CodoperImpostosPrevenda = linha.CodoperImpostosPrevenda;
            pedido->TotalImpostosPrevenda = linha.TotalImpostosPrevenda;
        }
        lista.PAdiciona(std::move(pedido));
    }
    return lista;
}

std::shared_ptr<TPedidoc> TPedidocDaoImpl::RetornaPedidoRota(bool pUsaDAV, bool pUsaConferenciaCega,
                                                             bool pBuscaItens,
                                                             const QString &pCodempresa,
                                                             const QString &pTipopedido,
                                                             const QString &pCodpedido)
{
    QStringList sql{
        u"SELECT PEDIDOC.*, NFSAIDC.NUMNF AS NUMNFDAROTA FROM PEDIDOC"
        " LEFT JOIN PEDIDOC PCI ON PCI.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA"
        " AND PCI.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO"
        " AND PCI.TIPOPEDIDOIMPORTADO = PEDIDOC.TIPOPEDIDO AND PCI.TIPOPEDIDO = '51'"
        " LEFT JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PCI.CODEMPRESA"
        " AND NFSAIDC.CODPEDIDO = PCI.CODPEDIDO AND NFSAIDC.TIPOPEDIDO = PCI.TIPOPEDIDO"
        " WHERE NOT EXISTS (SELECT 1 FROM CONTROLEENTREGA CE"
        " WHERE CE.CODEMPRESA = PEDIDOC.CODEMPRESA AND CE.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
        " AND CE.CODPEDIDO = PEDIDOC.CODPEDIDO AND COALESCE(PEDIDOC.STATUSPEDIDO, '') <> '07')"
        " AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOC.CODEMPRESA = :CODEMPRESA"
        " AND PEDIDOC.CODPEDIDO = :CODPEDIDO AND PEDIDOC.CONTROLEENTREGA = 1"_s};
    if (pTipopedido == u"55"_s) {
        if (pUsaDAV) {
            sql << u"AND (PEDIDOC.FATURADO = 'S' OR (COALESCE(PEDIDOC.TIPODAV, '') = 'F'"
                   " AND COALESCE(PEDIDOC.ID_DAVPV, '') <> ''))"_s;
            if (pUsaConferenciaCega)
                sql << u"AND COALESCE(PEDIDOC.STATUSPEDIDO, '') = '09'"_s;
        } else if (pUsaConferenciaCega) {
            sql << u"AND (COALESCE(PEDIDOC.STATUSPEDIDO, '') = '09'"
                   " OR (COALESCE(PEDIDOC.STATUSPEDIDO, '') IN ('02', '07')"
                   " AND PEDIDOC.FATURADO = 'S'))"_s;
        } else {
            sql << u"AND PEDIDOC.FATURADO = 'S'"_s;
        }
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql.join(u'\n'));
    ligaChave(qry, pCodempresa, pTipopedido, pCodpedido);
    qry.Open();
    if (qry.Eof())
        return nullptr;
    auto pedido = std::make_shared<TPedidoc>();
    leLinha(qry, mapeia(qry), *pedido);
    pedido->Numnf = qry.FieldByName(u"NUMNFDAROTA"_s).AsString().trimmed();
    qry.Close();
    PreencheCamposComplementares(*pedido, false, pBuscaItens, false, QString(), 0);
    return pedido;
}

// Origins and returns

bool TPedidocDaoImpl::ExisteDocumentoOrigem(const QString &pTipoPedido, const QString &pDocumento,
                                            const QString &pCodEmpresa, const QString &pCodProd,
                                            const QString &pCodGrade, const QString &pCodCliente,
                                            TDocumentoOrigem *pDocumentoSelecionado,
                                            int pTipoPesq)
{
    const QString juncao = pTipoPesq == 0 ? u"INNER JOIN"_s : u"LEFT JOIN"_s;
    const bool cupom = pTipoPedido == u"56"_s;
    const bool pedido = pTipoPedido == u"51"_s;
    QStringList sql;
    if (cupom)
        sql << u"SELECT ENCERRA.CUPOM, ENCERRA.PDV FROM PEDIDOC"_s;
    else if (pedido)
        sql << u"SELECT NFSAIDC.NUMNF AS NUMERONF, NFSAIDC.SERIE FROM PEDIDOC"_s;
    else
        sql << u"SELECT COUNT(*) AS TOTAL FROM PEDIDOC"_s;
    sql << u"INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
           " AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"_s;
    if (cupom)
        sql << juncao
                   + u" ENCERRA ON ENCERRA.CODEMPRESA = PEDIDOC.CODEMPRESA"
                     " AND SUBSTRING(ENCERRA.PDV FROM 3 FOR 2) = SUBSTRING(PEDIDOC.CODPEDIDO FROM 1 FOR 2)"
                     " AND ENCERRA.CUPOM = SUBSTRING(PEDIDOC.CODPEDIDO FROM 3 FOR 6)"_s;
    else if (pedido)
        sql << juncao
                   + u" NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA"
                     " AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO"
                     " AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"_s;
    sql << u"WHERE PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOC.CODPEDIDO = :CODPEDIDO"
           " AND PEDIDOC.CODCLIENTE = :CODCLIENTE AND PEDIDOC.CODEMPRESA = :CODEMPRESA"
           " AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'"_s;
    TCondicao valores;
    valores.Valor(u"TIPOPEDIDO"_s, pTipoPedido)
        .Valor(u"CODPEDIDO"_s, pDocumento)
        .Valor(u"CODCLIENTE"_s, pCodCliente)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa);
    if (!pCodProd.trimmed().isEmpty() && !pCodGrade.trimmed().isEmpty()) {
        sql << u"AND PEDIDOI.CODPROD = :CODPROD AND PEDIDOI.CODGRADE = :CODGRADE"_s;
        valores.Valor(u"CODPROD"_s, pCodProd).Valor(u"CODGRADE"_s, pCodGrade);
    }
    if (pTipoPesq == 1) {
        if (cupom)
            sql << u"AND COALESCE(ENCERRA.CUPOM, '') = '' AND COALESCE(ENCERRA.PDV, '') = ''"_s;
        else if (pedido)
            sql << u"AND COALESCE(NFSAIDC.NUMNF, '') = '' AND COALESCE(NFSAIDC.SERIE, '') = ''"_s;
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql.join(u'\n'));
    valores.Aplica(qry);
    qry.Open();
    if (!cupom && !pedido)
        return !qry.Eof() && qry.FieldByName(u"TOTAL"_s).AsInteger() > 0;
    if (qry.Eof())
        return false;
    if (pDocumentoSelecionado) {
        if (cupom) {
            pDocumentoSelecionado->Cupom = qry.FieldByName(u"CUPOM"_s).AsString();
        } else {
            pDocumentoSelecionado->NumeroNf = qry.FieldByName(u"NUMERONF"_s).AsString();
            pDocumentoSelecionado->Serie = qry.FieldByName(u"SERIE"_s).AsString();
        }
    }
    return true;
}

namespace {

const QString g_itensDaOrigem =
    u"FROM PEDIDOC INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
    " AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO AND PEDIDOI.CODCLIENTE = PEDIDOC.CODCLIENTE"
    " AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
    " LEFT JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"
    " WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.CODPEDIDO = :CODPEDIDO"
    " AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOI.CODPROD = :CODPROD"
    " AND PEDIDOI.CODGRADE = :CODGRADE AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'"
    " AND CDOPERC.DEVVENDA <> 'S'"_s;

} // namespace

double TPedidocDaoImpl::QuantidadePedidoOrigem(const QString &pTipoPedido,
                                               const QString &pDocumento,
                                               const QString &pCodEmpresa,
                                               const QString &pCodProd,
                                               const QString &pCodGrade, int pId_Item)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT SUM(PEDIDOI.QUANTIDADE) "_s + g_itensDaOrigem
            + (pId_Item > 0 ? u" AND PEDIDOI.ID_ITEM = :ID_ITEM"_s : QString()));
    ligaChave(qry, pCodEmpresa, pTipoPedido, pDocumento);
    qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    if (pId_Item > 0)
        qry.ParamByName(u"ID_ITEM"_s).AsInteger(pId_Item);
    qry.Open();
    return qry.Eof() ? 0.0 : qry.Fields(0).AsFloat();
}

bool TPedidocDaoImpl::ExisteProdutoDocumentoOrigem(const QString &pCodProd,
                                                   const QString &pCodGrade,
                                                   const QString &pCodCliente,
                                                   const QString &pCodEmpresa,
                                                   const QString &pDocumento,
                                                   const QString &pTipoPedido)
{
    return existe(vConexao,
                  u"SELECT FIRST 1 1 "_s + g_itensDaOrigem
                      + u" AND PEDIDOC.CODCLIENTE = :CODCLIENTE"_s,
                  [&](TQueryBdeDbExpress &q) {
                      ligaChave(q, pCodEmpresa, pTipoPedido, pDocumento);
                      q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
                      q.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
                      q.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
                  });
}

bool TPedidocDaoImpl::DocumentoOrigemDevolucao(const QString &pCodCliente,
                                               const QString &pCodEmpresa,
                                               const QString &pDocumento,
                                               const QString &pTipoDocto)
{
    return existe(vConexao,
                  u"SELECT FIRST 1 PEDIDOC.CODPEDIDO FROM PEDIDOC"
                  " LEFT JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"
                  " WHERE COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' AND PEDIDOC.TIPOPEDIDO = '51'"
                  " AND CDOPERC.DEVVENDA = 'S' AND PEDIDOC.CODEMPRESA = :CODEMPRESA"
                  " AND PEDIDOC.CODPEDIDO = :CODPEDIDO AND PEDIDOC.CODCLIENTE = :CODCLIENTE"
                  " AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO"_s,
                  [&](TQueryBdeDbExpress &q) {
                      ligaChave(q, pCodEmpresa, pTipoDocto, pDocumento);
                      q.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
                  });
}

bool TPedidocDaoImpl::PdvImportadoOutroPedido(const QString &pCodCliente,
                                              const QString &pCodEmpresa,
                                              const QString &pDocumento)
{
    // Any order or coupon made from the sale answers, whatever order the rows come in.
    return existe(vConexao,
                  u"SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE COALESCE(FATURADO, 'N') <> 'X'"
                  " AND CODEMPRESAIMPORTADO = :CODEMPRESA AND CODPEDIDOIMPORTADO = :CODPEDIDO"
                  " AND TIPOPEDIDOIMPORTADO = '55' AND CODCLIENTE = :CODCLIENTE"
                  " AND TIPOPEDIDO IN ('51', '56')"_s,
                  [&](TQueryBdeDbExpress &q) {
                      q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
                      q.ParamByName(u"CODPEDIDO"_s).AsString(pDocumento);
                      q.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
                  });
}

std::optional<TColPedidoc> TPedidocDaoImpl::FRetornaPedidoDevolucao(const QString &pCodEmpresa,
                                                                    const QString &pNumNF)
{
    return FRetornaColecao(TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '51'"
                                     " AND CODPEDIDODEVOLUCAO = :NUMNF"
                                     " AND TIPOPEDIDODEVOLUCAO = 'VP'"_s)
                               .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                               .Valor(u"NUMNF"_s, pNumNF),
                           false);
}

bool TPedidocDaoImpl::InsereLista(const TColPedidoc &pColPedidoc)
{
    for (const auto &pedido : pColPedidoc)
        if (!pedido || !Insere(*pedido))
            return false;
    return true;
}

namespace {

/// The column list of a free PEDIDOC listing: only names of the table's columns.
QString colunasDaLista(const QString &pCampos)
{
    QStringList nomes;
    for (const QString &item : pCampos.split(u',')) {
        const QString nome = item.trimmed();
        if (nome == u"*"_s || nome.compare(u"PEDIDOC.*"_s, Qt::CaseInsensitive) == 0) {
            nomes << nome.toUpper();
            continue;
        }
        const qsizetype ponto = nome.indexOf(u'.');
        if (ponto >= 0 && nome.left(ponto).compare(u"PEDIDOC"_s, Qt::CaseInsensitive) != 0)
            throw EBase(u"Nome inválido para o banco de dados: "_s + nome);
        nomes << (ponto >= 0 ? u"PEDIDOC."_s : QString()) + identificadorSql(nome.mid(ponto + 1));
    }
    return nomes.join(u", "_s);
}

} // namespace

void TPedidocDaoImpl::CarregaLista(const QString &pCampos, const TCondicao &pCondicao,
                                   TClientDataSet &pClient)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT "_s + colunasDaLista(pCampos) + u" FROM PEDIDOC\n"_s
                + pCondicao.LinhaWhere() + u" ORDER BY PEDIDOC.CODPEDIDO"_s);
        pCondicao.Aplica(qry);
        qry.Open();
        CarregaDataSet(pClient, qry);
    } catch (const std::exception &e) {
        const QString motivo = mensagemDe(e);
        if (motivo.contains(u"CODMOTIVONAOVENDA"_s, Qt::CaseInsensitive))
            lancaMantendoCodigos(u"Não foi possível retornar os registros.\rMotivo: Coluna "
                                 "CodMotivoNaoVenda não existe\rna tabela PedidoC. Atualize a base"
                                 " de dados."_s,
                                 e);
        lancaMantendoCodigos(u"Não foi possível retornar os registros.\rMotivo: "_s + motivo, e);
    }
}

std::optional<TColDocumentoOrigem>
TPedidocDaoImpl::FRetornaColecaoDevolucao(const TCondicao &pCondicao)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT 'PD' AS TIPO, CLIENTE.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE,"
            " PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO, PEDIDOC.TIPOPEDIDO AS COMPLDOCFISCAL,"
            " PEDIDOC.CODPEDIDO AS DOCUMENTO, PEDIDOC.DATAPEDIDO AS DATA,"
            " SUM(PEDIDOI.QUANTIDADE) - COALESCE(SUM(PEDIDOIDEVOLUCAO.QUANTIDADE), 0) AS SALDO"
            " FROM PEDIDOC LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE"
            " INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
            " AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO"
            " INNER JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"
            " LEFT JOIN PEDIDOIDEVOLUCAO ON PEDIDOIDEVOLUCAO.CODEMPRESA = PEDIDOC.CODEMPRESA"
            " AND PEDIDOIDEVOLUCAO.DOCTOORIGEM = PEDIDOC.CODPEDIDO"
            " AND PEDIDOIDEVOLUCAO.COMPDOCTOORIGEM = PEDIDOC.TIPOPEDIDO"
            " AND PEDIDOIDEVOLUCAO.CODPROD = PEDIDOI.CODPROD"
            " AND PEDIDOIDEVOLUCAO.CODGRADE = PEDIDOI.CODGRADE\n"_s
            + pCondicao.Fragmento());
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TColDocumentoOrigem lista;
    for (; !qry.Eof(); qry.Next()) {
        if (qry.FieldByName(u"SALDO"_s).AsFloat() <= 0)
            continue;
        auto documento = std::make_shared<TDocumentoOrigem>();
        const QString tipo = qry.FieldByName(u"TIPOPEDIDO"_s).AsString();
        documento->Tipo = tipo.left(2);
        documento->TipoDocto = tipo.trimmed() == u"55"_s ? u"PDV"_s : u"PEDIDO"_s;
        documento->Documento = qry.FieldByName(u"CODPEDIDO"_s).AsString();
        documento->Data = qry.FieldByName(u"DATA"_s).AsDateTime();
        documento->CodCliente = qry.FieldByName(u"CODCLIENTE"_s).AsString();
        documento->NomeCliente = qry.FieldByName(u"NOMECLIENTE"_s).AsString();
        documento->NumeroNf = qry.FieldByName(u"DOCUMENTO"_s).AsString();
        documento->Serie = qry.FieldByName(u"COMPLDOCFISCAL"_s).AsString();
        documento->TipoDocumentoECF = tdSAT;
        lista.Adiciona(std::move(documento));
    }
    return lista;
}

namespace {

/// Kind of a sales origin row: the coupon, then the NFC-e, then the SAT coupon that closes it.
TTipoDocumentoPedido g_tipoEcfOrigemPedidoc(const QString &pTipo, const QString &pCupom,
                                            const QString &pNumeroNf, const QString &pCupomSat)
{
    if (pTipo != u"56"_s)
        return tdNenhum;
    if (!pCupom.trimmed().isEmpty())
        return tdCupomFiscal;
    if (!pNumeroNf.trimmed().isEmpty())
        return tdNFCe;
    if (!pCupomSat.trimmed().isEmpty())
        return tdSAT;
    return tdNenhum;
}

QString g_descricaoOrigemPedidoc(const QString &pTipo, const QString &pNumeroNf,
                                 TTipoDocumentoPedido pTipoEcf)
{
    switch (pTipo.toInt()) {
    case 51:
        return pNumeroNf.trimmed().isEmpty() ? u"Pedido"_s : u"Nota Fiscal"_s;
    case 55:
        return u"PDV"_s;
    case 56:
        return pTipoEcf == tdNFCe  ? u"NFC-e"_s
               : pTipoEcf == tdSAT ? u"CF-e/SAT"_s
                                   : u"Cupom Fiscal"_s;
    default:
        return {};
    }
}

/// The document columns of the origins search, per item and then per document.
const QString g_colunasOrigemPedidoc =
    u"TIPOPEDIDO, TIPOPEDIDOIMPORTADO, NUMERONF, DOCUMENTO, DATA, CODCLIENTE, NOMECLIENTE, CUPOM,"
    " SERIE, NUMCUPOMSAT, NUMSERIESAT, PDV"_s;

// A return names its origin by whatever closed the sale: the document itself, the invoice, the
// coupon or the SAT coupon; what was returned of the item's product and grade under any of them.
const QString g_itensOrigemPedidoc =
    u"SELECT P.TIPOPEDIDO, P.TIPOPEDIDOIMPORTADO, N.NUMNF AS NUMERONF, P.CODPEDIDO AS DOCUMENTO,"
    " P.DATAPEDIDO AS DATA, P.CODCLIENTE, CL.NOME AS NOMECLIENTE, E.CUPOM, N.SERIE,"
    " S.NUMCUPOMSAT, S.NUMEROSERIE AS NUMSERIESAT, E.PDV, I.CODPROD, I.CODGRADE,"
    " I.QUANTIDADE, (SELECT COALESCE(SUM(D.QUANTIDADE), 0) FROM PEDIDOIDEVOLUCAO D"
    " WHERE D.CODEMPRESA = I.CODEMPRESA AND D.CODPROD = I.CODPROD AND D.CODGRADE = I.CODGRADE"
    " AND ((D.DOCTOORIGEM = P.CODPEDIDO AND D.COMPDOCTOORIGEM = P.TIPOPEDIDO)"
    " OR (D.DOCTOORIGEM = N.NUMNF AND D.COMPDOCTOORIGEM = N.SERIE)"
    " OR (D.DOCTOORIGEM = E.CUPOM AND D.COMPDOCTOORIGEM = E.PDV)"
    " OR (D.DOCTOORIGEM = S.NUMCUPOMSAT AND D.COMPDOCTOORIGEM = S.NUMEROSERIE))) AS DEVOLVIDA"
    " FROM PEDIDOC P INNER JOIN PEDIDOI I ON I.CODEMPRESA = P.CODEMPRESA"
    " AND I.TIPOPEDIDO = P.TIPOPEDIDO AND I.CODPEDIDO = P.CODPEDIDO"
    " INNER JOIN CDOPERC O ON O.CODOPER = P.CODOPER"
    " LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = P.CODCLIENTE"
    " LEFT JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.CODPEDIDO = P.CODPEDIDO"
    " AND N.TIPOPEDIDO = P.TIPOPEDIDO AND COALESCE(N.CANCELADO, 'N') <> 'S'"
    " LEFT JOIN ENCERRA E ON P.TIPOPEDIDO = '56' AND E.CODEMPRESA = P.CODEMPRESA"
    " AND SUBSTRING(E.PDV FROM 3 FOR 2) = SUBSTRING(P.CODPEDIDO FROM 1 FOR 2)"
    " AND E.CUPOM = SUBSTRING(P.CODPEDIDO FROM 3 FOR 6) AND COALESCE(E.CANCELADO, 'N') <> 'S'"
    " LEFT JOIN CFESATC S ON P.TIPOPEDIDO = '56' AND S.CODEMPRESA = P.CODEMPRESA"
    " AND S.NUMCUPOMINTERNO = P.CODPEDIDO AND COALESCE(S.CANCELADO, 'N') <> 'S'"_s;

} // namespace

TColDocumentoOrigem TPedidocDaoImpl::RetornaDevolucoesItem(const TSelecaoDoctoOrigemFiltro &pFiltro,
                                                           int pTipoPesq)
{
    if (pFiltro.ConsultaCompraOuVenda != 1)
        return TNfentrcDao(vConexao).RetornaDevolucoesItem(pFiltro, pTipoPesq, false);

    QStringList condicoes{u"P.CODEMPRESA = :CODEMPRESA"_s,
                          u"COALESCE(P.FATURADO, 'N') <> 'X'"_s,
                          u"COALESCE(O.DEVVENDA, 'N') <> 'S'"_s};
    TCondicao valores;
    valores.Valor(u"CODEMPRESA"_s, pFiltro.CodEmpresa);
    if (pFiltro.ConsultaPorDoctoOuItem == 1) {
        condicoes << u"I.CODPROD = :CODPROD"_s;
        valores.Valor(u"CODPROD"_s, pFiltro.CodProd);
    }
    if (!pFiltro.ClienteFilial) {
        condicoes << u"P.CODCLIENTE = :CODCLIENTE"_s;
        valores.Valor(u"CODCLIENTE"_s, pFiltro.CodCliente);
    }
    if (!pFiltro.TipoDocto.isEmpty()) {
        const QString tipo = pFiltro.TipoDocto;
        condicoes << u"P.TIPOPEDIDO = :TIPOPEDIDO"_s;
        valores.Valor(u"TIPOPEDIDO"_s,
                      tipo == u"NF"_s                                           ? u"51"_s
                      : tipo == u"CF"_s || tipo == u"NC"_s || tipo == u"ST"_s ? u"56"_s
                                                                              : u"55"_s);
    }
    if (!pFiltro.Documento.isEmpty()) {
        // Cast: a number longer than one of the columns must not fail the search.
        condicoes << u"(N.NUMNF = CAST(:DOCUMENTO1 AS VARCHAR(60))"
                     " OR P.CODPEDIDO = CAST(:DOCUMENTO2 AS VARCHAR(60))"
                     " OR E.CUPOM = CAST(:DOCUMENTO3 AS VARCHAR(60))"
                     " OR S.NUMCUPOMSAT = CAST(:DOCUMENTO4 AS VARCHAR(60)))"_s;
        for (int i = 1; i <= 4; ++i)
            valores.Valor(u"DOCUMENTO"_s + QString::number(i), pFiltro.Documento);
    }
    if (pFiltro.TemPeriodo()) {
        condicoes << u"CAST(P.DATAPEDIDO AS DATE) BETWEEN :DATAINI AND :DATAFIM"_s;
        valores.Valor(u"DATAINI"_s, pFiltro.DataIni.date())
            .Valor(u"DATAFIM"_s, pFiltro.DataFim.date());
    }
    if (pTipoPesq == 0) {
        condicoes << u"(N.NUMNF IS NOT NULL OR E.CUPOM IS NOT NULL OR S.NUMCUPOMSAT IS NOT NULL)"_s;
    } else {
        // Invoiced, and not gone on into an invoice, a coupon or another document.
        condicoes << u"P.FATURADO = 'S'"_s
                  << u"N.NUMNF IS NULL AND E.CUPOM IS NULL AND S.NUMCUPOMSAT IS NULL"_s
                  << u"NOT EXISTS (SELECT 1 FROM PEDIDOC IMP WHERE"
                     " IMP.CODEMPRESAIMPORTADO = P.CODEMPRESA"
                     " AND IMP.CODPEDIDOIMPORTADO = P.CODPEDIDO"
                     " AND IMP.TIPOPEDIDOIMPORTADO = P.TIPOPEDIDO)"_s
                  << u"NOT EXISTS (SELECT 1 FROM NFEPEDI NP WHERE"
                     " NP.CODEMPRESAPEDIDO = P.CODEMPRESA AND NP.CODPEDIDO = P.CODPEDIDO"
                     " AND NP.TIPOPEDIDO = P.TIPOPEDIDO)"_s;
    }
    // The returned quantity is the same on every item of one product and grade: counted once,
    // and a product returned beyond what was sold does not hide what is left of another.
    const QString porProduto =
        u"SELECT %1, SUM(QUANTIDADE) AS VENDIDA, MAX(DEVOLVIDA) AS DEVOLVIDA FROM (%2) X"
        " GROUP BY %1, CODPROD, CODGRADE"_s.arg(g_colunasOrigemPedidoc,
                                                g_itensOrigemPedidoc + u" WHERE "_s
                                                    + condicoes.join(u" AND "_s));
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT %1, SUM(VENDIDA) AS QUANTIDADEORIGINAL,"
            " SUM(MINVALUE(DEVOLVIDA, VENDIDA)) AS QUANTIDADEDEVOLVIDA FROM (%2) Y GROUP BY %1"
            " HAVING SUM(VENDIDA) - SUM(MINVALUE(DEVOLVIDA, VENDIDA)) > 0"
            " ORDER BY DATA, DOCUMENTO"_s.arg(g_colunasOrigemPedidoc, porProduto));
    valores.Aplica(qry);
    qry.Open();
    TColDocumentoOrigem documentos;
    for (; !qry.Eof(); qry.Next()) {
        if (qry.FieldByName(u"TIPOPEDIDOIMPORTADO"_s).AsString().trimmed() == u"56"_s)
            continue;
        auto doc = std::make_shared<TDocumentoOrigem>();
        const QString tipo = qry.FieldByName(u"TIPOPEDIDO"_s).AsString().left(2);
        const QString numeroNf = qry.FieldByName(u"NUMERONF"_s).AsString();
        const QString cupomSat = qry.FieldByName(u"NUMCUPOMSAT"_s).AsString();
        const TTipoDocumentoPedido tipoEcf = g_tipoEcfOrigemPedidoc(
            tipo, qry.FieldByName(u"CUPOM"_s).AsString(), numeroNf, cupomSat);
        doc->Tipo = tipo;
        doc->TipoDocto = g_descricaoOrigemPedidoc(tipo, numeroNf, tipoEcf);
        doc->Documento = qry.FieldByName(u"DOCUMENTO"_s).AsString();
        doc->Data = qry.FieldByName(u"DATA"_s).AsDateTime();
        doc->CodCliente = qry.FieldByName(u"CODCLIENTE"_s).AsString();
        doc->NomeCliente = qry.FieldByName(u"NOMECLIENTE"_s).AsString();
        doc->NumeroNf = numeroNf;
        if (tipoEcf == tdSAT) {
            doc->Cupom = cupomSat;
            doc->Serie = qry.FieldByName(u"NUMSERIESAT"_s).AsString();
        } else {
            doc->Cupom = qry.FieldByName(u"CUPOM"_s).AsString();
            doc->Serie = qry.FieldByName(u"SERIE"_s).AsString();
        }
        doc->Pdv = qry.FieldByName(u"PDV"_s).AsString();
        doc->TipoDocumentoECF = tipoEcf;
        documentos.Adiciona(std::move(doc));
    }
    return documentos;
}

TColDocumentoOrigem TPedidocDaoImpl::RetornaDoctoOrigemPorSerieLote(const QString &pCodCliente,
                                                                    const QString &pCodEmpresa,
                                                                    const QString &pCodProd,
                                                                    const QString &pDocumentos)
{
    TColDocumentoOrigem documentos;
    TCondicao valores;
    const QString lista = valores.ValoresDaLista(pDocumentos, u"DOCTO"_s);
    if (lista.isEmpty())
        return documentos;
    valores.Valor(u"CODEMPRESA"_s, pCodEmpresa).Valor(u"CODCLIENTE"_s, pCodCliente);
    QString sql =
        u"SELECT PEDIDOC.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, PEDIDOC.TIPOPEDIDO,"
        " PEDIDOC.CODPEDIDO AS DOCUMENTO, PEDIDOC.DATAPEDIDO AS DATA, ENCERRA.CUPOM, ENCERRA.PDV,"
        " NFSAIDC.NUMNF AS NUMERONF, NFSAIDC.SERIE, CFESATC.NUMEROSERIE AS NUMSERIESAT,"
        " CFESATC.NUMCUPOMSAT, PEDIDOI.DESCONTOVLR, PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT,"
        " PEDIDOI.ACRESCIMOVLR, PEDIDOI.UNIDADESAIDA, PEDIDOI.CODTRIBUT, PEDIDOI.CODCSOSN,"
        " PEDIDOI.ALIQICM, PEDIDOI.BASEICM, PEDIDOI.ALIQIPI, PEDIDOI.CSTIPI, PEDIDOI.CSTPIS,"
        " PEDIDOI.ALIQPIS, PEDIDOI.CSTCOFINS, PEDIDOI.ALIQCOFINS, PEDIDOI.ALIQICMSST,"
        " PEDIDOI.VLRBASEICMSST, PEDIDOI.VLRICMSST, PEDIDOI.CODEMPRESA, PEDIDOI.CODPROD,"
        " PEDIDOI.CODGRADE, PEDIDOI.SEQUENCIA, PEDIDOI.ID_ITEM"
        " FROM PEDIDOC LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE"
        " INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA"
        " AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
        " LEFT JOIN CDOPERC ON CDOPERC.CODOPER = PEDIDOC.CODOPER"
        " LEFT JOIN ENCERRA ON PEDIDOC.TIPOPEDIDO = '56'"
        " AND ENCERRA.CODEMPRESA = PEDIDOC.CODEMPRESA"
        " AND SUBSTRING(ENCERRA.PDV FROM 3 FOR 2) = SUBSTRING(PEDIDOC.CODPEDIDO FROM 1 FOR 2)"
        " AND ENCERRA.CUPOM = SUBSTRING(PEDIDOC.CODPEDIDO FROM 3 FOR 6)"
        " LEFT JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA"
        " AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
        " LEFT JOIN CFESATC ON CFESATC.CODEMPRESA = PEDIDOC.CODEMPRESA"
        " AND CFESATC.NUMCUPOMINTERNO = PEDIDOC.CODPEDIDO AND PEDIDOC.TIPOPEDIDO = '56'"
        " AND COALESCE(CFESATC.CANCELADO, 'N') <> 'S'"
        " WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.CODCLIENTE = :CODCLIENTE"
        " AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' AND CDOPERC.DEVVENDA <> 'S'"
        // Left out when its invoice or coupon was cancelled; one without either is kept.
        " AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'"
        " AND COALESCE(ENCERRA.CANCELADO, 'N') <> 'S'"_s;
    if (!pCodProd.trimmed().isEmpty()) {
        sql += u" AND PEDIDOI.CODPROD = :CODPROD"_s;
        valores.Valor(u"CODPROD"_s, pCodProd);
    }
    // The items of one document come together.
    sql += u" AND PEDIDOC.TIPOPEDIDO || PEDIDOC.CODPEDIDO IN (%1)"
           " ORDER BY PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO, PEDIDOI.SEQUENCIA"_s.arg(lista);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    valores.Aplica(qry);
    qry.Open();
    TGradeDaoImpl grades(vConexao);
    std::shared_ptr<TDocumentoOrigem> atual;
    for (; !qry.Eof(); qry.Next()) {
        const QString documento = qry.FieldByName(u"DOCUMENTO"_s).AsString();
        const QString tipo = qry.FieldByName(u"TIPOPEDIDO"_s).AsString().left(2);
        if (!atual || atual->Documento != documento) {
            atual = std::make_shared<TDocumentoOrigem>();
            const QString numeroNf = qry.FieldByName(u"NUMERONF"_s).AsString();
            const TTipoDocumentoPedido tipoEcf = g_tipoEcfOrigemPedidoc(
                tipo, qry.FieldByName(u"CUPOM"_s).AsString(), numeroNf,
                qry.FieldByName(u"NUMCUPOMSAT"_s).AsString());
            atual->Tipo = tipo;
            atual->TipoDocto = g_descricaoOrigemPedidoc(tipo, numeroNf, tipoEcf);
            atual->Documento = documento;
            atual->Data = qry.FieldByName(u"DATA"_s).AsDateTime();
            atual->CodCliente = qry.FieldByName(u"CODCLIENTE"_s).AsString();
            atual->NomeCliente = qry.FieldByName(u"NOMECLIENTE"_s).AsString();
            atual->NumeroNf = numeroNf;
            const bool sat = tipoEcf == tdSAT;
            atual->Cupom = qry.FieldByName(sat ? u"NUMCUPOMSAT"_s : u"CUPOM"_s).AsString();
            atual->Serie = qry.FieldByName(sat ? u"NUMSERIESAT"_s : u"SERIE"_s).AsString();
            atual->Pdv = qry.FieldByName(u"PDV"_s).AsString();
            atual->TipoDocumentoECF = tipoEcf;
            documentos.Adiciona(atual);
        }
        auto item = std::make_shared<TDocumentoOrigemItem>();
        item->Documento = documento;
        item->IdItem = qry.FieldByName(u"ID_ITEM"_s).AsInteger();
        const QString codProd = qry.FieldByName(u"CODPROD"_s).AsString();
        const QString codGrade = qry.FieldByName(u"CODGRADE"_s).AsString();
        if (const auto lido = PedidoiDAO().FRetorna(
                qry.FieldByName(u"CODEMPRESA"_s).AsString(), tipo, documento, codProd, codGrade,
                qry.FieldByName(u"SEQUENCIA"_s).AsInteger(), item->IdItem);
            lido && lido->Produto) {
            item->CodProd = lido->Produto->Codprod;
            item->Produto = lido->Produto->Descricao;
        }
        if (const auto grade = grades.FRetorna(codGrade))
            item->Grade = *grade;
        item->CompDocto = qry.FieldByName(u"SERIE"_s).AsString();
        item->Quantidade = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
        item->Desconto = qry.FieldByName(u"DESCONTOVLR"_s).AsFloat();
        item->Acrescimo = qry.FieldByName(u"ACRESCIMOVLR"_s).AsFloat();
        item->PrecoUnit = qry.FieldByName(u"PRECOUNIT"_s).AsFloat();
        item->Unidade = qry.FieldByName(u"UNIDADESAIDA"_s).AsString();
        // The tax bundle holds no tax message, IPI framing code nor ISS rate.
        TImposto &imposto = item->Imposto;
        imposto.ICMS.CST = qry.FieldByName(u"CODTRIBUT"_s).AsString();
        imposto.ICMS.CSOSN = qry.FieldByName(u"CODCSOSN"_s).AsString();
        imposto.ICMS.Aliquota = qry.FieldByName(u"ALIQICM"_s).AsFloat();
        imposto.ICMS.BasePerc = qry.FieldByName(u"BASEICM"_s).AsFloat();
        imposto.ICMS.AliquotaICMSST = qry.FieldByName(u"ALIQICMSST"_s).AsFloat();
        imposto.ICMS.BaseICMSST = qry.FieldByName(u"VLRBASEICMSST"_s).AsFloat();
        imposto.ICMS.ValorICMSST = qry.FieldByName(u"VLRICMSST"_s).AsFloat();
        imposto.IPI.Aliquota = qry.FieldByName(u"ALIQIPI"_s).AsFloat();
        imposto.IPI.CST = qry.FieldByName(u"CSTIPI"_s).AsString();
        imposto.PIS.CST = qry.FieldByName(u"CSTPIS"_s).AsString();
        imposto.PIS.Aliquota = qry.FieldByName(u"ALIQPIS"_s).AsFloat();
        imposto.COFINS.CST = qry.FieldByName(u"CSTCOFINS"_s).AsString();
        imposto.COFINS.Aliquota = qry.FieldByName(u"ALIQCOFINS"_s).AsFloat();
        atual->Itens->Adiciona(std::move(item));
    }
    return documentos;
}
