#include "shell/utilities/UFCoLog.h"

#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/UCadusuaDao.h"
#include "core/ui/CampoData.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "shell/printing/UPrintFast.h"
#include "shell/printing/UTelaImp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList kAcoes = {
    u" "_s,          u"Inclusão"_s,         u"Exclusão"_s,    u"Alteração"_s,     u"Desativou"_s,
    u"Liquidação"_s, u"Protesto"_s,         u"Prorrogação"_s, u"Transferência"_s, u"Estorno"_s,
    u"Liberacao"_s,  u"Erro na Gravação"_s, u"Cancelou"_s};

QDate dataDoCampoFCoLog(const QLineEdit *pCampo)
{
    const QString texto = textoCampoData(pCampo);
    if (texto.trimmed() == u"/  /"_s || texto.trimmed().isEmpty())
        return {};
    return QDate::fromString(texto, u"dd/MM/yyyy"_s);
}

bool dataEmBrancoFCoLog(const QLineEdit *pCampo)
{
    return textoCampoData(pCampo) == QString::fromUtf16(DataVazia);
}

template <class T> T *nomeadoFCoLog(T *pControle, const QString &pNome)
{
    pControle->setObjectName(pNome);
    return pControle;
}

} // namespace

const QStringList &TFCoLog::TextosModulos()
{
    static const QStringList textos = {u"FAT - Faturamento/Estoque"_s,
                                       u"REC - Contas a Receber"_s,
                                       u"PAG - Contas a Pagar"_s,
                                       u"BAN - Controle Bancário"_s,
                                       u"CXA - Livro Caixa"_s,
                                       u"TRV - Sistema de Materiais"_s,
                                       u"SPD - SPED"_s,
                                       u"DAV - Configuração DAV/Pré-Venda"_s};
    return textos;
}

TFCoLog::TFCoLog(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
    , Usuario(nomeadoFCoLog(new QLineEdit(this), u"Usuario"_s))
    , DataIni(nomeadoFCoLog(new QLineEdit(this), u"DataIni"_s))
    , DataFim(nomeadoFCoLog(new QLineEdit(this), u"DataFim"_s))
    , Modulos(nomeadoFCoLog(new QLineEdit(this), u"Modulos"_s))
    , MostraModulos(nomeadoFCoLog(new QComboBox(this), u"MostraModulos"_s))
    , NomeTab(nomeadoFCoLog(new QComboBox(this), u"NomeTab"_s))
    , Chave(nomeadoFCoLog(new QLineEdit(this), u"Chave"_s))
    , ckBuscaParcial(
          nomeadoFCoLog(new QCheckBox(u"Busca Chave Por Aproximação"_s, this), u"ckBuscaParcial"_s))
    , Acao(nomeadoFCoLog(new QComboBox(this), u"Acao"_s))
    , btnImprimir(nomeadoFCoLog(new QPushButton(u"&Imprimir"_s, this), u"btnImprimir"_s))
    , btnPesquisar(nomeadoFCoLog(new QPushButton(u"&Pesquisar"_s, this), u"btnPesquisar"_s))
    , btnLimpar(nomeadoFCoLog(new QPushButton(u"&Limpar"_s, this), u"btnLimpar"_s))
    , btnSair(nomeadoFCoLog(new QPushButton(u"&Sair"_s, this), u"btnSair"_s))
    , GridMovLog(nomeadoFCoLog(new QTableWidget(this), u"GridMovLog"_s))
{
    setObjectName(u"FCoLog"_s);
    setWindowTitle(u"Consulta Log do Sistema"_s);
    Usuario->setMaxLength(10);
    Modulos->setMaxLength(3);
    aplicaMascaraData(DataIni);
    aplicaMascaraData(DataFim);
    MostraModulos->addItems(TextosModulos());
    MostraModulos->setCurrentIndex(-1);
    Acao->addItems(kAcoes);
    btnImprimir->setEnabled(false);

    GridMovLog->setColumnCount(8);
    GridMovLog->setHorizontalHeaderLabels({u"Tabela"_s, u"Usuário"_s, u"Ação"_s, u"Data"_s,
                                           u"Hora"_s, u"Sistema"_s, u"Chave"_s, u"Obs."_s});
    GridMovLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridMovLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const auto &[coluna, largura] :
         {std::pair{0, 60}, {2, 84}, {3, 73}, {4, 75}, {5, 56}, {6, 72}})
        GridMovLog->setColumnWidth(coluna, largura);
    GridMovLog->horizontalHeader()->setStretchLastSection(true);
    GridMovLog->hide();

    auto *filtros = new QFormLayout;
    filtros->addRow(u"Usuário"_s, Usuario);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DataIni);
    periodo->addWidget(DataFim);
    filtros->addRow(u"Período"_s, periodo);
    auto *modulo = new QHBoxLayout;
    modulo->addWidget(Modulos);
    modulo->addWidget(MostraModulos, 1);
    filtros->addRow(u"Módulo"_s, modulo);
    filtros->addRow(u"Tabela"_s, NomeTab);
    filtros->addRow(u"Chave"_s, Chave);
    filtros->addRow(QString(), ckBuscaParcial);
    filtros->addRow(u"Ação"_s, Acao);
    auto *botoes = new QHBoxLayout;
    for (auto *botao : {btnImprimir, btnPesquisar, btnLimpar, btnSair})
        botoes->addWidget(botao);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtros);
    layout->addLayout(botoes);
    layout->addWidget(GridMovLog, 1);

    connect(btnPesquisar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnPesquisarClick(); }); });
    connect(btnImprimir, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnImprimirClick(); }); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { LimpaConsulta(); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(Modulos, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        Modulos->setText(pTexto.toUpper());
        const auto achado =
            std::find_if(TextosModulos().begin(), TextosModulos().end(),
                         [&](const QString &t) { return t.startsWith(Modulos->text() + u' '); });
        MostraModulos->setCurrentIndex(Modulos->text().size() == 3
                                               && achado != TextosModulos().end()
                                           ? int(achado - TextosModulos().begin())
                                           : -1);
    });
    connect(Modulos, &QLineEdit::editingFinished, this, [this] { ModulosExit(); });
    connect(Usuario, &QLineEdit::textEdited, this,
            [this](const QString &pTexto) { Usuario->setText(pTexto.toUpper()); });
    connect(MostraModulos, &QComboBox::activated, this,
            [this](int pIndice) { MostraModulosChange(pIndice); });
}

void TFCoLog::showEvent(QShowEvent *pEvento)
{
    protegido(this, [this] { FormActivate(); });
    TThreadDataAnalyticsRest::EnviaRotina(u"ConLog"_s, windowTitle());
    QWidget::showEvent(pEvento);
}

void TFCoLog::FormActivate()
{
    const bool semModulos =
        Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual()) == u"ZOQ"_s;
    Modulos->setVisible(!semModulos);
    MostraModulos->setVisible(!semModulos);
    const QString atual = NomeTab->currentText();
    NomeTab->clear();
    NomeTab->addItems(ConsultaLog::NomesDeTabela(vConexao));
    NomeTab->setCurrentIndex(NomeTab->findText(atual));
}

void TFCoLog::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        if (FiltrosVazios())
            close();
        else
            LimpaConsulta();
        return;
    }
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter) {
        // Leaving the user box with Enter checks the user.
        if (focusWidget() == Usuario && !UsuarioExit())
            return;
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(pEvento);
}

bool TFCoLog::FiltrosVazios() const
{
    return Usuario->text().isEmpty() && Modulos->text().isEmpty() && Chave->text().isEmpty()
           && dataEmBrancoFCoLog(DataIni) && dataEmBrancoFCoLog(DataFim)
           && NomeTab->currentIndex() <= 0 && MostraModulos->currentIndex() <= 0
           && Acao->currentIndex() <= 0 && !ckBuscaParcial->isChecked();
}

bool TFCoLog::UsuarioExit()
{
    if (!Usuario->isEnabled() || Usuario->text().isEmpty()
        || TCadusuaDao(vConexao).FRetorna(Usuario->text()))
        return true;
    Usuario->clear();
    TMessageUtil::Alerta(u"Usuário não cadastrado!"_s, Usuario);
    return false;
}

void TFCoLog::ModulosExit()
{
    const QString codigo = Modulos->text();
    if (!codigo.isEmpty() && !u"FAT/PAG/REC/BAN/CXA/TRV/SPD/DAV"_s.contains(codigo)) {
        Modulos->clear();
        TMessageUtil::Alerta(u"Módulo inválido!"_s, Modulos);
    }
    RegraModulo();
}

void TFCoLog::MostraModulosChange(int pIndice)
{
    if (pIndice >= 0)
        Modulos->setText(TextosModulos().at(pIndice).left(3));
    RegraModulo();
}

void TFCoLog::RegraModulo()
{
    const bool dav = Modulos->text() == u"DAV"_s;
    for (QWidget *controle : std::initializer_list<QWidget *>{NomeTab, Acao, Chave, ckBuscaParcial})
        controle->setEnabled(!dav);
    if (dav) {
        NomeTab->setCurrentIndex(-1);
        Acao->setCurrentIndex(-1);
        Chave->clear();
        ckBuscaParcial->setChecked(false);
    }
}

bool TFCoLog::leDatas(TFiltroLog &pFiltro)
{
    if (!dataEmBrancoFCoLog(DataIni)
        && !funcoes::ValidaPeriodoDatas(DataIni, DataFim, u"Data Inicial"_s, u"Data Final"_s,
                                        u"Ini"_s, false))
        return false;
    if (!dataEmBrancoFCoLog(DataFim)
        && !funcoes::ValidaPeriodoDatas(DataIni, DataFim, u"Data Inicial"_s, u"Data Final"_s,
                                        u"Fim"_s, false))
        return false;
    pFiltro.DataIni = dataDoCampoFCoLog(DataIni);
    pFiltro.DataFim = dataDoCampoFCoLog(DataFim);
    return true;
}

void TFCoLog::btnPesquisarClick()
{
    TFiltroLog filtro;
    if (!leDatas(filtro))
        return;
    filtro.Usuario = Usuario->text();
    filtro.Modulos = Modulos->text();
    filtro.NomeTab = NomeTab->currentText();
    filtro.BuscaParcial = ckBuscaParcial->isChecked();
    filtro.Chave = Chave->text();
    if (!filtro.BuscaParcial && !filtro.Chave.isEmpty()) {
        Chave->setText(ConsultaLog::FormataChave(filtro.Chave, filtro.NomeTab));
        filtro.Chave = Chave->text();
    }
    filtro.Acao = Acao->currentText();
    m_linhas = ConsultaLog::Pesquisa(vConexao, filtro);
    GridMovLog->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const TLinhaLog &l = m_linhas.at(i);
        const QStringList celulas = {
            l.NomeTab, l.Usuario, l.Acao,  l.Data.toString(u"dd/MM/yyyy"_s),
            l.Hora,    l.Sistema, l.Chave, l.Observacao};
        for (int c = 0; c < celulas.size(); ++c)
            GridMovLog->setItem(i, c, new QTableWidgetItem(celulas.at(c)));
    }
    GridMovLog->show();
    GridMovLog->setFocus();
    btnImprimir->setEnabled(true);
}

void TFCoLog::LimpaConsulta()
{
    for (auto *edit : {Usuario, Chave, Modulos})
        edit->clear();
    defineTextoCampoData(DataIni, QString::fromUtf16(DataVazia));
    defineTextoCampoData(DataFim, QString::fromUtf16(DataVazia));
    NomeTab->setCurrentIndex(-1);
    MostraModulos->setCurrentIndex(-1);
    Acao->setCurrentIndex(0);
    ckBuscaParcial->setChecked(false);
    RegraModulo();
    btnImprimir->setEnabled(false);
    GridMovLog->hide();
    GridMovLog->setRowCount(0);
    m_linhas.clear();
}

void TFCoLog::btnImprimirClick()
{
    btnPesquisarClick();
    TTelaImp tela(vConexao, this);
    tela.MNomeForm = objectName();
    tela.exec();
    if (tela.OpcaoImpressao() == u"C"_s) {
        LimpaConsulta();
        return;
    }
    TPrintFast PfLog;
    PfLog.Preview = tela.OpcaoImpressao() == u"V"_s;
    if (!funcoes::ConfiguraImpressoraTexto(PfLog, vConexao, objectName()))
        return;
    if (PfLog.PrintFileSaved) {
        PfLog.PPrintFileSaved();
        return;
    }
    ConsultaLog::Imprime(PfLog, m_linhas);
}
