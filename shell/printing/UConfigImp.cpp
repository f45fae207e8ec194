#include "shell/printing/UConfigImp.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.ImpressoraTexto.h"
#include "core/funcoes/funcoes.Sistema.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "platform/db/FbConexao.h"
#include "shell/printing/UPrintFast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Stored values in the order of the lists' items.
const QStringList impressoras = {QString(),          u"pfCanonBJC4000"_s,  u"pfDeskjet500"_s,
                                 u"pfDeskjet600"_s,  u"pfEmiliaPS"_s,      u"pfEpson24pinos"_s,
                                 u"pfEpson9pinos"_s, u"pfEpsonStylusC2"_s, u"pfPadraoIBM"_s,
                                 u"pfRima"_s,        u"pfBematech"_s};
const QStringList compressoes = {QString(), u"pElite12"_s, u"pCompr175"_s, u"pCompr20"_s};

QString marca(bool pLigado)
{
    return pLigado ? u"V"_s : u"F"_s;
}

QString verdade(bool pLigado)
{
    return pLigado ? u"True"_s : QString();
}

QString sistema()
{
    return Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual());
}

template <class T> T *criaConfigImp(QWidget *pPai, const QString &pNome)
{
    auto *controle = new T(pPai);
    controle->setObjectName(pNome);
    return controle;
}

QCheckBox *caixa(QWidget *pPai, const QString &pNome, const QString &pTexto)
{
    auto *controle = criaConfigImp<QCheckBox>(pPai, pNome);
    controle->setText(pTexto);
    return controle;
}

QPushButton *botaoConfigImp(QWidget *pPai, const QString &pNome, const QString &pTexto)
{
    auto *controle = criaConfigImp<QPushButton>(pPai, pNome);
    controle->setText(pTexto);
    controle->setAutoDefault(false);
    return controle;
}

} // namespace

TConfigImp::TConfigImp(TFbConexao &pConexao, const QString &pNomeForm, QWidget *pParent)
    : QDialog(pParent)
    , m_conexao(pConexao)
    , m_nomeForm(pNomeForm)
    , Panel1(criaConfigImp<QLabel>(this, u"Panel1"_s))
    , MostraImpressoras(criaConfigImp<QComboBox>(this, u"MostraImpressoras"_s))
    , MostraPorta(criaConfigImp<QComboBox>(this, u"MostraPorta"_s))
    , Linhas(criaConfigImp<QSpinBox>(this, u"Linhas"_s))
    , Cabecalho(criaConfigImp<QSpinBox>(this, u"Cabecalho"_s))
    , Rodape(criaConfigImp<QSpinBox>(this, u"Rodape"_s))
    , CheckNegrito(caixa(this, u"CheckNegrito"_s, u"Negrito"_s))
    , CheckExpandido(caixa(this, u"CheckExpandido"_s, u"Expandido"_s))
    , Check8Linhas(caixa(this, u"Check8Linhas"_s, u"8 Linhas Por Polegada"_s))
    , ChkImpWindows(caixa(this, u"ChkImpWindows"_s, u"Impressão Windows"_s))
    , ckImprimePaisagem(caixa(this, u"ckImprimePaisagem"_s, u"Impressão em Paisagem"_s))
    , CheckPadrao(caixa(this, u"CheckPadrao"_s, u"Salva Alterações Como Padrão"_s))
    , CheckLocal(caixa(this, u"CheckLocal"_s, u"Configuração Local"_s))
    , BtOK(botaoConfigImp(this, u"BtOK"_s, u"&OK"_s))
    , BtCancelar(botaoConfigImp(this, u"BtCancelar"_s, u"&Cancelar"_s))
    , BtPadrao(botaoConfigImp(this, u"BtPadrao"_s, u"&Restaura Padrão"_s))
{
    setObjectName(u"ConfigImp"_s);
    setWindowTitle(u"Configurar Impressão"_s);
    MostraImpressoras->addItems(
        {u"Impressora Padrão do Windows"_s, u"Canon BJC4000"_s, u"Família HP Deskjet 500"_s,
         u"Família HP Deskjet 600"_s, u"Emilia PS"_s, u"Epson 24 Agulhas"_s, u"Epson 9   Agulhas"_s,
         u"Epson Stylus C2"_s, u"Padrão IBM"_s, u"Rima"_s, u"Bematech MP-4200 TH"_s});
    MostraPorta->setEditable(true);
    MostraPorta->setInsertPolicy(QComboBox::NoInsert);
    MostraPorta->addItem(u"Impressora Padrão do Windows"_s);
    for (int i = 1; i <= 9; ++i)
        MostraPorta->addItem(u"LPT%1"_s.arg(i));
    for (int i = 1; i <= 4; ++i)
        MostraPorta->addItem(u"COM%1"_s.arg(i));
    for (QSpinBox *numero : {Linhas, Cabecalho, Rodape})
        numero->setRange(0, 9999);
    Cabecalho->setToolTip(u"Em número de linhas"_s);
    Rodape->setToolTip(u"Em número de linhas"_s);

    auto *grupo = new QGroupBox(u"Compressão"_s, this);
    grupo->setObjectName(u"RGCompressao"_s);
    auto *itens = new QVBoxLayout(grupo);
    for (const QString &texto : {u"Compressão em 10    c/pol"_s, u"Compressão em 12    c/pol"_s,
                                 u"Compressão em 17,5 c/pol"_s, u"Compressão em 20    c/pol"_s}) {
        auto *item = new QRadioButton(texto, grupo);
        itens->addWidget(item);
        m_compressoes << item;
    }
    m_compressoes.first()->setChecked(true);

    auto *campos = new QFormLayout;
    campos->addRow(MostraImpressoras);
    campos->addRow(MostraPorta);
    campos->addRow(u"Número de Linhas .............................."_s, Linhas);
    campos->addRow(u"Margem Superior ................................"_s, Cabecalho);
    campos->addRow(u"Margem Inferior .................................."_s, Rodape);
    auto *marcas = new QVBoxLayout;
    for (QCheckBox *marcacao : {CheckNegrito, CheckExpandido, Check8Linhas, ChkImpWindows,
                                ckImprimePaisagem, CheckPadrao, CheckLocal})
        marcas->addWidget(marcacao);
    auto *meio = new QHBoxLayout;
    meio->addLayout(campos);
    meio->addWidget(grupo);
    meio->addLayout(marcas);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtOK, BtCancelar, BtPadrao})
        botoes->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(meio);
    layout->addLayout(botoes);

    connect(BtOK, &QPushButton::clicked, this, [this] { BtOKClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtPadrao, &QPushButton::clicked, this, [this] { BtPadraoClick(); });
    // A changed margin may be kept for this computer only.
    for (QSpinBox *numero : {Linhas, Cabecalho, Rodape})
        connect(numero, &QSpinBox::valueChanged, this, [this] {
            if (!m_carregando)
                CheckLocal->setEnabled(true);
        });
    MostraImpressoras->setFocus();
}

void TConfigImp::showEvent(QShowEvent *pEvento)
{
    if (!funcoes::NomeFormImpressao.isEmpty())
        m_nomeForm = funcoes::NomeFormImpressao;
    PCarregaDados();
    QString titulo = u"Opcões de Impressão para o : "_s;
    if (const QWidget *filha = funcoes::FilhaAtivaPrincipal())
        titulo += filha->windowTitle();
    if (!m_configLocal.isEmpty() && m_configLocal != funcoes::ConfigLocalPadrao)
        titulo += u" ("_s + m_configLocal + u')';
    Panel1->setText(titulo);
    QDialog::showEvent(pEvento);
}

void TConfigImp::keyPressEvent(QKeyEvent *pEvento)
{
    const bool enter = pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPushButton *>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}

void TConfigImp::PCarregaDados()
{
    m_carregando = true;
    TQueryBdeDbExpress relatorP(m_conexao);
    relatorP.SQL(
        u"Select * From RelatorP           Where Sistema = :Sistema           And OpcaoMenu = :OpcaoMenu       And ConfigLocal = :ConfigLocal "_s);
    const bool achou = funcoes::AbreConfigLocalOuPadrao(relatorP, sistema(), m_nomeForm);
    m_configLocal = achou ? relatorP.FieldByName(u"CONFIGLOCAL"_s).AsString() : QString();
    const bool local = achou && m_configLocal != funcoes::ConfigLocalPadrao;
    CheckLocal->setChecked(local);
    CheckLocal->setEnabled(!local);
    if (achou) {
        mostra(funcoes::LeConfigImpressao(relatorP));
        ChkImpWindows->setChecked(relatorP.FieldByName(u"ESTILOWINDOWS"_s).AsString() == u"V"_s);
        ckImprimePaisagem->setChecked(relatorP.FieldByName(u"PAISAGEM"_s).AsString() == u"V"_s);
        TMotorImpressaoTexto::EstiloWindowsAtivo = ChkImpWindows->isChecked();
    } else {
        BtPadraoClick();
    }
    m_carregando = false;
}

void TConfigImp::BtPadraoClick()
{
    const bool carregando = m_carregando;
    m_carregando = true;
    TQueryBdeDbExpress padrao(m_conexao);
    padrao.SQL(u"Select * From RlPadrao"_s);
    padrao.Open();
    funcoes::LocalizaPadrao(padrao, m_nomeForm.toUpper());
    mostra(funcoes::LeConfigImpressao(padrao));
    m_carregando = carregando;
}

void TConfigImp::mostra(const funcoes::TConfigImpressao &pConfig)
{
    Linhas->setValue(pConfig.tamanho);
    Cabecalho->setValue(pConfig.cabecalho);
    Rodape->setValue(pConfig.rodape);
    const int item = pConfig.porta.isEmpty() ? 0 : MostraPorta->findText(pConfig.porta);
    MostraPorta->setCurrentIndex(std::max(0, item));
    // A typed port is shown as stored.
    if (!pConfig.porta.isEmpty())
        MostraPorta->setEditText(pConfig.porta);
    MostraImpressoras->setCurrentIndex(
        std::max<int>(0, static_cast<int>(impressoras.indexOf(pConfig.impressora))));
    defineCompressao(pConfig.compressao);
    CheckNegrito->setChecked(pConfig.negrito);
    CheckExpandido->setChecked(pConfig.expandido);
    Check8Linhas->setChecked(pConfig.oitoLinhas);
}

void TConfigImp::defineCompressao(const QString &pValor)
{
    const auto item = compressoes.indexOf(pValor);
    m_compressoes.at(item < 0 ? 0 : item)->setChecked(true);
}

int TConfigImp::compressao() const
{
    for (int i = 0; i < m_compressoes.size(); ++i)
        if (m_compressoes.at(i)->isChecked())
            return i;
    return 0;
}

QString TConfigImp::porta() const
{
    const QString texto = MostraPorta->currentText().trimmed();
    const int item = MostraPorta->findText(texto);
    if (item == 0)
        return {};
    return texto;
}

void TConfigImp::BtOKClick()
{
    if (Linhas->value() < 10) {
        TMessageUtil::Informacao(u"A quantidade mínima permitida para o número de linhas é 10!"_s,
                                 Linhas);
        return;
    }
    // The port reaches the print engine as a path or a queue name, never through a shell.
    if (!TPrintFast::PortaValida(porta())) {
        TMessageUtil::Alerta(u"Porta inválida!\rInforme o caminho de um arquivo ou dispositivo "
                             "ou o nome de uma fila de impressão."_s,
                             MostraPorta);
        return;
    }
    if (CheckPadrao->isChecked() || CheckLocal->isChecked()) {
        PGravaDados();
        PLimpaVetor();
    } else {
        PGravaVetor();
    }
    PCarregaDados();
    accept();
}

bool TConfigImp::PGravaDados()
{
    // A transaction the caller holds stays the caller's to end.
    const bool propria = !m_conexao.EmTransacao();
    try {
        if (propria)
            m_conexao.IniciaTransacao();
        const QString opcao = funcoes::NomeConfigImpressora(m_conexao, m_nomeForm);
        const QString computador = funcoes::NomeComputador();
        const auto chave = [&](TQueryBdeDbExpress &pQry, const QString &pLocal) {
            pQry.ParamByName(u"Sistema"_s).AsString(sistema());
            pQry.ParamByName(u"OpcaoMenu"_s).AsString(opcao);
            pQry.ParamByName(u"ConfigLocal"_s).AsString(pLocal);
        };
        if (!CheckLocal->isChecked()) {
            TQueryBdeDbExpress apaga(m_conexao);
            apaga.SQL(
                u"DELETE FROM RELATORP               Where Sistema = :Sistema              And OpcaoMenu = :OpcaoMenu         And ConfigLocal = :ConfigLocal  "_s);
            chave(apaga, computador);
            apaga.ExecSql();
        }
        TQueryBdeDbExpress grava(m_conexao);
        grava.SQL(
            u"UPDATE OR INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, "
            "NUMERORELATORIO, TAMANHOFORM, LINHASRODAPE, LINHASCABECALHO, PORTA, COMPRESSAO, "
            "NEGRITO, EXPANDIDO, XL_P, ESTILOWINDOWS, PAISAGEM, IMPRESSORA) VALUES (:Sistema, "
            ":OpcaoMenu, :ConfigLocal, 0, :TamanhoForm, :LinhasRodape, :LinhasCabecalho, "
            ":Porta, :Compressao, :Negrito, :Expandido, :XL_P, :EstiloWindows, :Paisagem, "
            ":Impressora) MATCHING (SISTEMA, OPCAOMENU, CONFIGLOCAL)"_s);
        chave(grava, CheckLocal->isChecked() ? computador : funcoes::ConfigLocalPadrao);
        grava.ParamByName(u"TamanhoForm"_s).AsInteger(Linhas->value());
        grava.ParamByName(u"LinhasRodape"_s).AsInteger(Rodape->value());
        grava.ParamByName(u"LinhasCabecalho"_s).AsInteger(Cabecalho->value());
        grava.ParamByName(u"Porta"_s).AsString(porta());
        grava.ParamByName(u"Compressao"_s).AsString(compressoes.at(compressao()));
        grava.ParamByName(u"Negrito"_s).AsString(marca(CheckNegrito->isChecked()));
        grava.ParamByName(u"Expandido"_s).AsString(marca(CheckExpandido->isChecked()));
        grava.ParamByName(u"XL_P"_s).AsString(marca(Check8Linhas->isChecked()));
        grava.ParamByName(u"EstiloWindows"_s).AsString(marca(ChkImpWindows->isChecked()));
        grava.ParamByName(u"Paisagem"_s).AsString(marca(ckImprimePaisagem->isChecked()));
        grava.ParamByName(u"Impressora"_s)
            .AsString(impressoras.at(MostraImpressoras->currentIndex()));
        grava.ExecSql();
        if (propria)
            m_conexao.ConfirmaTransacao();
        return true;
    } catch (const std::exception &e) {
        if (propria && m_conexao.EmTransacao())
            m_conexao.CancelaTransacao();
        TMessageUtil::Alerta(u"Ocorreu um erro durante a gravação dos dados:\r"_s
                             + QString::fromUtf8(e.what()));
        return false;
    }
}

void TConfigImp::PGravaVetor()
{
    auto &vetor = funcoes::ConfigImpressaoAvulsa;
    vetor[0] = QString::number(Linhas->value());
    vetor[1] = QString::number(Cabecalho->value());
    vetor[2] = QString::number(Rodape->value());
    vetor[3] = porta();
    vetor[4] = compressoes.at(compressao());
    vetor[5] = verdade(CheckNegrito->isChecked());
    vetor[6] = verdade(CheckExpandido->isChecked());
    vetor[7] = verdade(Check8Linhas->isChecked());
    vetor[8] = impressoras.at(MostraImpressoras->currentIndex());
    vetor[9] = verdade(ChkImpWindows->isChecked());
    vetor[10] = ChkImpWindows->isChecked()
                    ? (ckImprimePaisagem->isChecked() ? u"True"_s : u"False"_s)
                    : QString();
}

void TConfigImp::PLimpaVetor()
{
    funcoes::ConfigImpressaoAvulsa.fill({});
}
