#include "database/upgrade/AtualizaBD.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/log/Util.LogArquivo.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.GlobalVAR.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "database/upgrade/historic/UAtualizaBaseDados.h"
#include "platform/EBase.h"
#include "platform/db/FbConexao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {
const QString g_fim = u"Fim das atualizações"_s;

// Central tables that must have a primary key after an upgrade.
const char16_t *const g_tabelasComChave[] = {
    u"PEDIDOC",
    u"PEDIDOI",
    u"NFSAIDC",
    u"NFSAIDI",
    u"COMPLNFE",
    u"COMPLNF",
    u"NFEPEDI",
    u"TRANSPNF",
    u"NFENTRC",
    u"NFENTRI",
    u"PEDIDOIDEVOLUCAO",
    u"ENCEFAT",
    u"ENCERRA",
    u"VENDPDV",
    u"MVGERAL",
    u"CONTSER",
    u"DOCUREC",
    u"MOVIREC",
    u"DOCUPAG",
    u"MOVIPAG",
    u"PRODGRADE",
    u"LOTES",
    u"MVLOTES",
    u"LOTEMOVBAIXA",
    u"COMPLNFSE",
    u"LOTENFSE",
    u"COMPPROD",
    u"CONVENCEFAT",
    u"ORCCABE",
    u"ORCITEM",
    u"RESERVASC",
    u"RESERVASI",
    u"VARCOREL",
    u"OPERADORA",
    u"CONTRATOOPERADORACARTAOCREDITO",
    u"REDUCOESZ",
    u"REDUCAOZ",
    u"REDUCAOZ_C",
    u"REDUCAOZ_I",
    u"OCCABEC",
    u"OCITENS",
    u"NFENTRIICMSST",
    u"NFENTRILOTES",
    u"NFECUPOM",
    u"CREDITOS",
    u"COMPLNFCE",
    u"CARGATRIB",
    u"MOVIBAN",
    u"MOVIMEN",
    u"COTACAOC",
    u"COTACAOI",
    u"CONTROLEENTREGA",
    u"CONTROLEENTREGAROTA",
    u"CONTROLEENTREGASERV",
    u"CONTROLEENTREGACABEC",
};

/// The column's value in the first row, trimmed; empty when the table or the column is missing.
QString valorPrimeiraLinha(TFbConexao &pConexao, const QString &pTabela, const QString &pCampo)
{
    if (!funcoes::VerificaCampoExiste(pConexao, pTabela, pCampo))
        return {};
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 "_s + pCampo + u" FROM "_s
            + pTabela); // names checked in the catalogue above
    qry.Open();
    return qry.IsEmpty() ? QString() : qry.Fields(0).AsString().trimmed();
}
} // namespace

std::function<void()> &TFrmAtualizaBD::FinalizaPrograma()
{
    static std::function<void()> finaliza = [] { QCoreApplication::quit(); };
    return finaliza;
}

TFrmAtualizaBD::TFrmAtualizaBD(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FrmAtualizaBD"_s);
    setWindowTitle(u"Atualização do Banco de Dados "_s + Util::GlobalVAR::MVersaoSoftware());
    setFixedSize(713, 498);

    TabErro = new QStandardItemModel(0, 2, this);
    TabErro->setObjectName(u"TabErro"_s);
    TabErro->setHorizontalHeaderLabels({u"Rotina"_s, u"Descrição do Erro"_s});

    dbgTransacao = new QTableView(this);
    dbgTransacao->setObjectName(u"dbgTransacao"_s);
    dbgTransacao->setModel(TabErro);
    dbgTransacao->setGeometry(0, 0, 713, 359);
    dbgTransacao->setColumnWidth(0, 248);
    dbgTransacao->setColumnWidth(1, 449);
    QFont titulo = dbgTransacao->horizontalHeader()->font();
    titulo.setBold(true);
    dbgTransacao->horizontalHeader()->setFont(titulo);
    dbgTransacao->setEditTriggers(QAbstractItemView::NoEditTriggers);

    LabelMensagem = new QLabel(u"Outros usuários estão conectados ao banco de dados. Executar a "
                               u"atualização nesta circunstância pode gerar "
                               u"danos ao banco de dados. É aconselhável solicitar aos usuários "
                               u"que encerrem suas conexões antes de "
                               u"executar a atualização da base de dados."_s,
                               this);
    LabelMensagem->setObjectName(u"LabelMensagem"_s);
    LabelMensagem->setGeometry(8, 360, 682, 80);
    LabelMensagem->setAlignment(Qt::AlignCenter);
    LabelMensagem->setWordWrap(true);
    LabelMensagem->setStyleSheet(u"color: red; font-weight: bold; font-size: 16px;"_s);
    LabelMensagem->setVisible(false); // shown only while other attachments exist

    BtOk = new QPushButton(u"&Atualizar"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setGeometry(532, 444, 85, 26);
    BtCancelar = new QPushButton(u"&Sair"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    BtCancelar->setGeometry(620, 444, 85, 26);
    BtAtualizaChave = new QPushButton(u"A&tualizar Chave Primária PedidoC e PedidoI"_s, this);
    BtAtualizaChave->setObjectName(u"BtAtualizaChave"_s);
    BtAtualizaChave->setGeometry(8, 444, 280, 26);
    BtAtualizaChave->setVisible(false); // offered when an order table lacks its key

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->setGeometry(0, 476, 713, 22);
    StatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        m_paineis[i] = new QLabel(StatusBar);
        m_paineis[i]->setObjectName(u"Painel%1"_s.arg(i));
        m_paineis[i]->setMinimumWidth(i == 0 ? 200 : 50);
        StatusBar->addWidget(m_paineis[i], i == 0 ? 0 : 1);
    }

    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtCancelarClick(); }); });
    connect(BtAtualizaChave, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtAtualizaChaveClick(); }); });
}

TFrmAtualizaBD::~TFrmAtualizaBD() = default;

void TFrmAtualizaBD::MostraProgresso(const QString &pMensagem, int pPainel)
{
    if (pPainel < 0 || pPainel > 1)
        return;
    m_paineis[pPainel]->setText(pMensagem);
    repaint();
    QApplication::processEvents();
}

void TFrmAtualizaBD::RegistraErroTela(const QString &pFuncao, const QString &pErro)
{
    TabErro->appendRow({new QStandardItem(pFuncao.left(100)), new QStandardItem(pErro.left(100))});
    QApplication::processEvents(); // each new row shows at once
}

QString TFrmAtualizaBD::TextoPainel(int pPainel) const
{
    return m_paineis[pPainel]->text();
}

void TFrmAtualizaBD::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    protegido(this, [this] { FormShow(); });
}

void TFrmAtualizaBD::FormShow()
{
    MostraProgresso(u"Conectado ao banco: "_s + vConexao.Parametros().Banco, 1);
    LabelMensagem->setVisible(TAtualizacaoBaseDados::OutrasConexoes(vConexao) > 0);
}

void TFrmAtualizaBD::BtOkClick()
{
    if (!BtOk->isEnabled())
        return;
    if (!ConfirmaIntegracaoOffline())
        return;
    // Refused before anything runs: two upgrades at once would interleave their DDL.
    const bool outros = TAtualizacaoBaseDados::OutrasConexoes(vConexao) > 0;
    LabelMensagem->setVisible(outros);
    if (outros) {
        try {
            TAtualizacaoBaseDados::VerificaAtualizacaoExclusiva(vConexao);
        } catch (const EBase &e) {
            TMessageUtil::Alerta(e.Message());
            return;
        }
    }
    BtOk->setEnabled(false);
    MEmAtualizacao = true;
    try {
        executaAtualizacao();
    } catch (...) {
        MEmAtualizacao = false;
        BtOk->setEnabled(true);
        throw;
    }
    MEmAtualizacao = false;
    BtOk->setEnabled(true);
}

void TFrmAtualizaBD::executaAtualizacao()
{
    const TCallBack progresso = [this](const QString &pMensagem, int pPainel) {
        MostraProgresso(pMensagem, pPainel);
    };
    const TCallBackErro erro = [this](const QString &pFuncao, const QString &pErro) {
        RegistraErroTela(pFuncao, pErro);
    };
    AtualizaBaseDados(vConexao, vSysIntegracao, progresso, erro);
    // The company name: the password resets of the steps skip the maker's own company.
    TAtualizacaoBaseDados::ProcessaAtualizacao(vConexao, progresso, erro, vSysIntegracao,
                                               TSessao::getInstancia().Empresa());
    MAtualizou = true;
    VerificaChavePedidos();
    if (!VerificaChavesPrimarias())
        return;
    MostraProgresso(g_fim, 0);
    MostraProgresso(QString(), 1);
    MEmAtualizacao = false;
    LimpaRecusaVersao();
    TMessageUtil::Informacao(g_fim);
    if (TabErro->rowCount() == 0)
        close();
}

bool TFrmAtualizaBD::ConfirmaIntegracaoOffline()
{
    bool configurada = false;
    try {
        configurada = !valorPrimeiraLinha(vConexao, u"PARAWEB"_s, u"CODEMPRESALOCAL"_s).isEmpty()
                      || !valorPrimeiraLinha(vConexao, u"INTEGMAQUINA"_s, u"MAQUINA"_s).isEmpty();
    } catch (const std::exception &) {
        TMessageUtil::Alerta(
            u"Atenção!\r\rExistem campos de integração offline com inconsistência nesta base de "
            u"dados. \rFavor entrar em contato com o suporte para verificar o problema.\r\rA "
            u"atualização da base de dados irá continuar."_s);
        return true;
    }
    if (!configurada)
        return true;
    return TMessageUtil::Pergunta(
        u"Atenção!\r\rExiste integração offline configurada nesta base de dados. \rÉ "
        u"obrigatória a atualização de todas as filiais/caixas com esta mesma versão do "
        u"sistema.\r\rDeseja continuar?"_s);
}

bool TFrmAtualizaBD::VerificaChavesPrimarias()
{
    try {
        QStringList semChave;
        for (const char16_t *nome : g_tabelasComChave) {
            const QString tabela = QString::fromUtf16(nome);
            if (!funcoes::VerificaTabelaExiste(vConexao, tabela))
                continue;
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C, "
                    u"RDB$INDEX_SEGMENTS S "
                    u"WHERE C.RDB$RELATION_NAME = :TABELA AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY "
                    u"KEY' "
                    u"AND S.RDB$INDEX_NAME = C.RDB$INDEX_NAME ORDER BY S.RDB$FIELD_POSITION"_s);
            qry.ParamByName(u"TABELA"_s).AsString(tabela);
            qry.Open();
            if (qry.IsEmpty())
                semChave << tabela;
        }
        if (!semChave.isEmpty())
            TMessageUtil::Alerta(
                u"Existem tabelas que estão sem chaves primárias. Favor, contactar imediatamente o "
                u"suporte técnico.\rTabelas: "_s
                + semChave.join(u", "_s) + u"."_s);
        return true;
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(u"Houve um erro ao validar Chaves Primárias das tabelas!\rMotivo: "_s
                             + QString::fromUtf8(e.what()));
        return false;
    }
}

void TFrmAtualizaBD::VerificaChavePedidos()
{
    QStringList faltam;
    if (!TAtualizaBaseDados::ExisteChavePrimaria(vConexao, u"PEDIDOC"_s))
        faltam << u"Não encontrada chave para a tabela PedidoC"_s;
    if (!TAtualizaBaseDados::ExisteChavePrimaria(vConexao, u"PEDIDOI"_s))
        faltam << u"Não encontrada chave para a tabela PedidoI"_s;
    BtAtualizaChave->setVisible(!faltam.isEmpty());
    if (faltam.isEmpty())
        return;
    TMessageUtil::Informacao(u"Ocorreram problemas na atualização da base de dados.\r"_s
                             + faltam.join(u"\r"_s)
                             + u"\rUtilize o botão \"Atualizar Chave Primária PedidoC e "
                               u"PedidoI\" para criá-las."_s);
}

void TFrmAtualizaBD::BtAtualizaChaveClick()
{
    TAtualizaBaseDados::PAtualizaChavePedidoComSequencia(
        vConexao, [this](const QString &pMensagem, int pPainel) { MostraProgresso(pMensagem, pPainel); },
        [this](const QString &pFuncao, const QString &pErro) { RegistraErroTela(pFuncao, pErro); },
        vSysIntegracao);
    VerificaChavePedidos();
}

bool TFrmAtualizaBD::LimpaRecusaVersao()
{
    try {
        const QString recusada =
            valorPrimeiraLinha(vConexao, u"VERSOESCAB"_s, u"VERSAORECUSAATUALIZACAO"_s);
        // Plain character order, as the update client writes the versions.
        if (recusada.isEmpty() || !(Util::GlobalVAR::MVersaoSoftware() > recusada))
            return false;
        vConexao.IniciaTransacao();
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(
            u"UPDATE VERSOESCAB SET DATARECUSAATUALIZACAO = NULL, VERSAORECUSAATUALIZACAO = NULL, "
            u"USUARIOAGENDOUATUALIZACAO = NULL"_s);
        qry.ExecSql();
        vConexao.ConfirmaTransacao();
        return true;
    } catch (const std::exception &e) {
        if (vConexao.EmTransacao())
            vConexao.CancelaTransacao();
        // Nothing to show: the mark only delays the next update offer.
        Util::LogArquivo::Log().ErroExcecao(this, e);
        return false;
    }
}

void TFrmAtualizaBD::BtCancelarClick()
{
    if (MEmAtualizacao) {
        TMessageUtil::Alerta(
            u"O Processo de atualização está em execução e não poderá ser finalizado."_s);
        return;
    }
    close();
}

void TFrmAtualizaBD::closeEvent(QCloseEvent *pEvento)
{
    if (MEmAtualizacao) {
        pEvento->ignore();
        return;
    }
    QWidget::closeEvent(pEvento);
    if (!MAtualizou)
        return;
    TMessageUtil::Alerta(u"O sistema será finalizado para que as alterações façam efeito."_s);
    if (FinalizaPrograma())
        FinalizaPrograma()();
}
