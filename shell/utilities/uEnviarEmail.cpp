#include "shell/utilities/uEnviarEmail.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.DocumentosEletronicos.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/SegredoGuardado.h"
#include "platform/net/TSmtpTransporte.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString g_secao = u"Email"_s;
// The hosting provider named by the host-specific authentication option.
const QString g_dominioQuervalto = u"quervalto.com.br"_s;

QString simNao(bool pValor)
{
    return pValor ? u"S"_s : u"N"_s;
}

// Login names are kept in the fixed-width code other modules read; a password is enciphered
// (older files hold it in that code too, and are still read).
QString decodificaCampo(const QString &pGuardado)
{
    return funcoes::DecodificaSenha(pGuardado, std::uint16_t(pGuardado.size() / 3));
}

} // namespace

bool EmailValido(const QString &pEmail)
{
    QString email;
    for (const QChar c : pEmail.left(255))
        email += (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    if (email.isEmpty())
        return true;
    const auto posicao = [&email](const QString &pTrecho) { return email.indexOf(pTrecho) + 1; };
    const qsizetype arroba = posicao(u"@"_s);
    const qsizetype ponto = posicao(u"."_s);
    if (arroba == 0 || ponto == 0)
        return false;
    if (arroba == 1 || arroba == email.size() || email.startsWith(u',') || ponto == email.size())
        return false;
    if (qAbs(arroba - ponto) == 1)
        return false;
    static const QString proibidos = u"!#$%\u00A8&*()+=\u00A7\u00AC\u00A2\u00B9\u00B2\u00B3"
                                     u"\u00A3\u00B4`\u00E7\u00C7,;:<>~^?/\\|[]{}\u00BA\u00AA"_s;
    for (const QChar c : email)
        if (proibidos.contains(c))
            return false;
    if (email.contains(u".."_s) || email.count(u'@') > 1)
        return false;
    if (email.endsWith(u'.') || email.startsWith(u'.') || email.startsWith(u'_')
        || email.startsWith(u'-'))
        return false;
    if (qAbs(arroba - posicao(u"com"_s)) == 1 && !email.contains(u".com"_s))
        return false;
    if (qAbs(arroba - posicao(u"-"_s)) == 1)
        return false;
    return true;
}

TfEnviarEmail::TfEnviarEmail(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
    , vPasta(PastaAplicacao::Caminho())
{
    setObjectName(u"fEnviarEmail"_s);
    setWindowTitle(u"Formulário de Configuração e Envio de E-mails"_s);
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    tsConfiguracao = new QWidget(PageControl);
    tsEnvio = new QWidget(PageControl);
    PageControl->addTab(tsConfiguracao, u"Configuração"_s);
    PageControl->addTab(tsEnvio, u"Envio"_s);
    layout->addWidget(PageControl);
    montaConfiguracao();
    montaEnvio();
    auto *botoes = new QHBoxLayout;
    btnSalvar = new QPushButton(u"&Salvar configurações"_s, this);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnSair = new QPushButton(u"S&air"_s, this);
    btnTestar = new QPushButton(u"&Testar Envio"_s, this);
    for (QPushButton *botao : {btnSalvar, btnLimpar, btnSair, btnTestar}) {
        botao->setAutoDefault(false);
        botoes->addWidget(botao);
    }
    layout->addLayout(botoes);
    setFixedSize(sizeHint());

    connect(rbComponente, &QRadioButton::clicked, this, [this] { openvioClick(); });
    connect(rbOutlook, &QRadioButton::clicked, this, [this] { openvioClick(); });
    connect(cbxAutenticado, &QCheckBox::clicked, this, [this] { cbxAutenticadoClick(); });
    connect(chkAutenticaQuervalto, &QCheckBox::toggled, this, [this](bool pMarcado) {
        if (pMarcado)
            chkCriptoSSL->setChecked(true);
    });
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this] { protegido(this, [this] { PageControlChange(); }); });
    connect(btnSalvar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnSalvarClick(); }); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTestar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { FEnviaEmail(false); }); });
    for (QLineEdit *campo : {edtNomeEmpresa, edtDe, edtSMTP, edtUsuario, edtSenha, edtPara})
        campo->installEventFilter(this);

    chkAutenticaQuervalto->setChecked(true);
    TestaCFG();
}

void TfEnviarEmail::montaConfiguracao()
{
    auto *layout = new QVBoxLayout(tsConfiguracao);
    auto *openvio = new QGroupBox(u" Opção de envio: "_s, tsConfiguracao);
    openvio->setObjectName(u"openvio"_s);
    auto *opcoes = new QHBoxLayout(openvio);
    rbComponente = new QRadioButton(u"Via Componente Nativo"_s, openvio);
    rbOutlook = new QRadioButton(u"Via MS - Outlook"_s, openvio);
    // No MAPI mail client exists here: the option is shown, not offered.
    rbOutlook->setEnabled(false);
    rbComponente->setChecked(true);
    opcoes->addWidget(rbComponente);
    opcoes->addWidget(rbOutlook);
    layout->addWidget(openvio);

    auto *form = new QFormLayout;
    edtNomeEmpresa = new QLineEdit(tsConfiguracao);
    edtDe = new QLineEdit(tsConfiguracao);
    edtSMTP = new QLineEdit(tsConfiguracao);
    lblSMTP = new QLabel(u"Servidor SMTP:"_s, tsConfiguracao);
    form->addRow(u"Nome do remetente:"_s, edtNomeEmpresa);
    form->addRow(u"Email do remetente:"_s, edtDe);
    form->addRow(lblSMTP, edtSMTP);
    layout->addLayout(form);

    cbxAutenticado = new QCheckBox(u"Autenticado"_s, tsConfiguracao);
    cbxAutenticado->setChecked(true);
    layout->addWidget(cbxAutenticado);
    pnlAutenticacao = new QWidget(tsConfiguracao);
    auto *login = new QFormLayout(pnlAutenticacao);
    edtUsuario = new QLineEdit(pnlAutenticacao);
    edtSenha = new QLineEdit(pnlAutenticacao);
    edtSenha->setEchoMode(QLineEdit::Password);
    login->addRow(u"Usuário:"_s, edtUsuario);
    login->addRow(u"Senha:"_s, edtSenha);
    layout->addWidget(pnlAutenticacao);

    auto *quervalto = new QHBoxLayout;
    chkAutenticaQuervalto = new QCheckBox(u"Autenticar "_s + g_dominioQuervalto, tsConfiguracao);
    auto *info = new QToolButton(tsConfiguracao);
    info->setText(u"?"_s);
    connect(info, &QToolButton::clicked, this, [] {
        TMessageUtil::Informacao(u"Com esta opção marcada o sistema autentica somente servidores "
                                 "cujo servidor SMTP seja do domínio "_s
                                 + g_dominioQuervalto + u"."_s);
    });
    quervalto->addWidget(chkAutenticaQuervalto);
    quervalto->addWidget(info);
    layout->addLayout(quervalto);
    chkCriptoSSL = new QCheckBox(u"Criptografia SSL"_s, tsConfiguracao);
    layout->addWidget(chkCriptoSSL);
}

void TfEnviarEmail::montaEnvio()
{
    auto *layout = new QVBoxLayout(tsEnvio);
    lblDe = new QLabel(tsEnvio);
    layout->addWidget(lblDe);
    auto *form = new QFormLayout;
    edtPara = new QLineEdit(tsEnvio);
    edtAssunto = new QLineEdit(tsEnvio);
    form->addRow(u"Para:"_s, edtPara);
    form->addRow(u"Assunto:"_s, edtAssunto);
    layout->addLayout(form);
    mmMensagem = new QPlainTextEdit(tsEnvio);
    layout->addWidget(mmMensagem);
    lblAnexo = new QLabel(tsEnvio);
    lblAnexo->hide();
    layout->addWidget(lblAnexo);
    lblWait = new QLabel(u"Aguarde... enviando e-mail"_s, tsEnvio);
    lblWait->setStyleSheet(u"color: red; font-weight: bold"_s);
    lblWait->hide();
    layout->addWidget(lblWait);
}

QString TfEnviarEmail::ArquivoConfiguracao()
{
    return QDir(PastaAplicacao::Caminho()).filePath(u"ConfigMail.ini"_s);
}

int TfEnviarEmail::OpcaoEnvio() const
{
    return rbOutlook->isChecked() ? 1 : 0;
}

void TfEnviarEmail::DefineOpcaoEnvio(int pOpcao)
{
    (pOpcao == 1 ? rbOutlook : rbComponente)->setChecked(true);
    openvioClick();
}

void TfEnviarEmail::openvioClick()
{
    const bool smtp = OpcaoEnvio() == 0;
    lblSMTP->setEnabled(smtp);
    edtSMTP->setEnabled(smtp);
    if (!smtp)
        edtSMTP->clear();
    cbxAutenticado->setChecked(smtp);
    cbxAutenticado->setEnabled(smtp);
    chkCriptoSSL->setChecked(false);
    chkCriptoSSL->setEnabled(smtp);
    chkAutenticaQuervalto->setChecked(false);
    chkAutenticaQuervalto->setEnabled(smtp);
    cbxAutenticadoClick();
}

void TfEnviarEmail::cbxAutenticadoClick()
{
    const bool autenticado = cbxAutenticado->isChecked();
    if (!autenticado) {
        edtUsuario->clear();
        edtSenha->clear();
    }
    pnlAutenticacao->setEnabled(autenticado);
}

void TfEnviarEmail::TestaCFG()
{
    const QString arquivo = ArquivoConfiguracao();
    if (QFile::exists(arquivo)) {
        const TIniFile ini(arquivo);
        edtNomeEmpresa->setText(ini.ReadString(g_secao, u"NomeEmpresa"_s, u"NOME DA EMPRESA"_s));
        edtDe->setText(ini.ReadString(g_secao, u"De"_s, u"email@provedor.com.br"_s));
        edtSMTP->setText(ini.ReadString(g_secao, u"Servidor_smtp"_s, u"smtp.provedor.com.br"_s));
        const QString opcao = ini.ReadString(g_secao, u"OpcaoEnvio"_s, u"0"_s);
        bool numero = false;
        const int valor = opcao.toInt(&numero);
        if (!numero)
            throw EBase(u"'"_s + opcao + u"' is not a valid integer value"_s);
        cbxAutenticado->setChecked(ini.ReadString(g_secao, u"Autenticado"_s, u"S"_s) == u"S"_s);
        chkCriptoSSL->setChecked(ini.ReadString(g_secao, u"SSL"_s, u"S"_s) == u"S"_s);
        chkAutenticaQuervalto->setChecked(
            ini.ReadString(g_secao, u"AUTENTICAQUERVALTO"_s, u"S"_s) == u"S"_s);
        if (valor == 1)
            DefineOpcaoEnvio(1);
        else
            rbComponente->setChecked(true);
        const QString usuario = ini.ReadString(g_secao, u"Usuario"_s, u"SEU LOGIN"_s);
        const QString senha = ini.ReadString(g_secao, u"Senha"_s, u"DAZ ARIVA"_s);
        if (ini.ReadString(g_secao, u"Criptografia"_s, u"N"_s) != u"S"_s) {
            // A file with the login in clear is written again at once with it protected.
            edtUsuario->setText(usuario);
            edtSenha->setText(senha);
            GravaConfiguracao();
        } else {
            DecriptaUsuarioSenha(usuario, senha);
        }
    } else {
        PageControl->setCurrentWidget(tsConfiguracao);
    }
    lblDe->setText(edtNomeEmpresa->text() + u" - "_s + edtDe->text());
    cbxAutenticadoClick();
}

void TfEnviarEmail::DecriptaUsuarioSenha(const QString &pUsuario, const QString &pSenha)
{
    if (pUsuario.size() > 2)
        edtUsuario->setText(decodificaCampo(pUsuario));
    if (SegredoGuardado::EstaCifrado(pSenha))
        edtSenha->setText(SegredoGuardado::Decifra(pSenha));
    else if (pSenha.size() > 2)
        edtSenha->setText(decodificaCampo(pSenha));
}

void TfEnviarEmail::GravaConfiguracao()
{
    TIniFile ini(ArquivoConfiguracao());
    ini.WriteString(g_secao, u"OpcaoEnvio"_s, QString::number(OpcaoEnvio()));
    ini.WriteString(g_secao, u"NomeEmpresa"_s, edtNomeEmpresa->text().trimmed());
    ini.WriteString(g_secao, u"De"_s, edtDe->text().trimmed());
    ini.WriteString(g_secao, u"Servidor_smtp"_s, edtSMTP->text().trimmed());
    if (cbxAutenticado->isChecked()) {
        const QString usuario = edtUsuario->text().trimmed();
        ini.WriteString(g_secao, u"Autenticado"_s, u"S"_s);
        ini.WriteString(g_secao, u"Criptografia"_s, u"S"_s);
        ini.WriteString(g_secao, u"Usuario"_s,
                        funcoes::CodificaSenha(usuario, std::uint16_t(usuario.size())));
        ini.WriteString(g_secao, u"Senha"_s, SegredoGuardado::Cifra(edtSenha->text().trimmed()));
    } else {
        ini.WriteString(g_secao, u"Autenticado"_s, u"N"_s);
        ini.WriteString(g_secao, u"Criptografia"_s, u"N"_s);
        ini.WriteString(g_secao, u"Usuario"_s, QString());
        ini.WriteString(g_secao, u"Senha"_s, QString());
    }
    ini.WriteString(g_secao, u"SSL"_s, simNao(chkCriptoSSL->isChecked()));
    ini.WriteString(g_secao, u"AUTENTICAQUERVALTO"_s, simNao(chkAutenticaQuervalto->isChecked()));
}

void TfEnviarEmail::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"uEnviarEmail"_s, windowTitle());
}

bool TfEnviarEmail::AutenticacaoPreenchida() const
{
    return !cbxAutenticado->isChecked()
           || (!edtUsuario->text().trimmed().isEmpty() && !edtSenha->text().trimmed().isEmpty());
}

namespace {

struct TFalhaConfiguracao
{
    QString texto;
    QLineEdit *campo;
};

} // namespace

// The checks of the settings in their order; the first failure, or none.
static std::optional<TFalhaConfiguracao> primeiraFalha(const TfEnviarEmail &pTela)
{
    if (pTela.edtNomeEmpresa->text().trimmed().isEmpty())
        return TFalhaConfiguracao{u"Nome do remetente não pode ficar em branco."_s,
                                  pTela.edtNomeEmpresa};
    if (pTela.edtDe->text().trimmed().isEmpty())
        return TFalhaConfiguracao{u"E-mail não pode ficar em branco."_s, pTela.edtDe};
    if (!EmailValido(pTela.edtDe->text().trimmed()))
        return TFalhaConfiguracao{u"E-mail de envio inválido."_s, pTela.edtDe};
    if (pTela.OpcaoEnvio() == 1)
        return std::nullopt;
    if (pTela.edtSMTP->text().trimmed().isEmpty())
        return TFalhaConfiguracao{u"Servidor SMTP não pode ficar em branco."_s, pTela.edtSMTP};
    if (pTela.edtSMTP->text().size() < 4)
        return TFalhaConfiguracao{
            u"Servidor SMTP Inválido. É necessário um para enviar e-mails."_s, pTela.edtSMTP};
    if (!pTela.cbxAutenticado->isChecked())
        return std::nullopt;
    if (pTela.edtUsuario->text().trimmed().isEmpty())
        return TFalhaConfiguracao{u"Usuário não pode ficar em branco."_s, pTela.edtUsuario};
    if (pTela.edtSenha->text().trimmed().isEmpty())
        return TFalhaConfiguracao{u"Senha não pode ficar em branco."_s, pTela.edtSenha};
    return std::nullopt;
}

bool TfEnviarEmail::FValidarDados() const
{
    return !primeiraFalha(*this).has_value();
}

bool TfEnviarEmail::ValidaConfiguracao()
{
    const std::optional<TFalhaConfiguracao> falhaAchada = primeiraFalha(*this);
    if (!falhaAchada)
        return true;
    PageControl->setCurrentWidget(tsConfiguracao);
    TMessageUtil::Alerta(falhaAchada->texto, falhaAchada->campo);
    return false;
}

bool TfEnviarEmail::validaCampo(QLineEdit *pCampo)
{
    const QString texto = pCampo->text().trimmed();
    QString falhaCampo;
    if (pCampo == edtNomeEmpresa && texto.isEmpty())
        falhaCampo = u"Nome do remetente não pode ficar em branco."_s;
    else if ((pCampo == edtDe || pCampo == edtPara) && texto.isEmpty())
        falhaCampo = u"E-mail não pode ficar em branco."_s;
    else if (pCampo == edtDe && !EmailValido(texto))
        falhaCampo = u"E-mail de envio inválido."_s;
    else if (pCampo == edtPara && !EmailValido(texto))
        falhaCampo = u"E-mail de destino inválido."_s;
    else if (pCampo == edtSMTP && texto.isEmpty())
        falhaCampo = u"Servidor SMTP não pode ficar em branco."_s;
    else if (pCampo == edtSMTP && pCampo->text().size() <= 3)
        falhaCampo = u"Servidor SMTP inválido. É necessário um para enviar e-mails."_s;
    else if (pCampo == edtUsuario && texto.isEmpty())
        falhaCampo = u"Usuário não pode ficar em branco."_s;
    else if (pCampo == edtSenha && texto.isEmpty())
        falhaCampo = u"Senha não pode ficar em branco."_s;
    if (falhaCampo.isEmpty())
        return true;
    TMessageUtil::Alerta(falhaCampo, pCampo);
    return false;
}

bool TfEnviarEmail::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // Leaving a field with Enter checks that field alone; a refused value keeps the focus.
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            auto *campo = static_cast<QLineEdit *>(pObjeto);
            if (validaCampo(campo))
                focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TfEnviarEmail::PageControlChange()
{
    if (PageControl->currentWidget() != tsEnvio)
        return;
    const bool vazio = edtNomeEmpresa->text().trimmed().isEmpty()
                       && edtDe->text().trimmed().isEmpty() && edtSMTP->text().trimmed().isEmpty();
    if (vazio || !AutenticacaoPreenchida()) {
        PageControl->setCurrentWidget(tsConfiguracao);
        TMessageUtil::Alerta(u"Preencher todas as informações de configuração."_s);
    } else if (!QFile::exists(ArquivoConfiguracao())) {
        PageControl->setCurrentWidget(tsConfiguracao);
        TMessageUtil::Alerta(u"É necessário antes salvar as configurações para ser gerado o "
                             "arquivo ConfigMail.ini."_s);
    }
}

void TfEnviarEmail::btnSalvarClick()
{
    const bool tudoVazio = edtNomeEmpresa->text().trimmed().isEmpty()
                           && edtDe->text().trimmed().isEmpty()
                           && edtSMTP->text().trimmed().isEmpty()
                           && edtUsuario->text().trimmed().isEmpty()
                           && edtSenha->text().trimmed().isEmpty();
    if (tudoVazio) {
        if (QFile::exists(ArquivoConfiguracao()))
            QFile::remove(ArquivoConfiguracao());
        TMessageUtil::Informacao(u"Configurações salvas com sucesso."_s);
        return;
    }
    if (edtDe->text().contains(u"yahoo"_s))
        TMessageUtil::Informacao(
            u"O Yahoo não oferece mais a opção de gerar senhas de aplicativo,\r\nque são "
            "necessárias para configurar o acesso à sua conta de e-mail.\r\nIsso pode resultar "
            "em problemas de funcionamento."_s);
    if (!ValidaConfiguracao())
        return;
    try {
        GravaConfiguracao();
        TestaCFG();
    } catch (const EBase &e) {
        TMessageUtil::Alerta(u"Ocorreu o seguinte erro ao salvar os dados :"_s + e.Message());
        return;
    }
    TMessageUtil::Informacao(u"As configurações foram salvas com sucesso.\rO formulário irá ser "
                             "fechado para que as informações sejam gravadas."_s);
    accept();
}

void TfEnviarEmail::btnLimparClick()
{
    for (QLineEdit *campo :
         {edtNomeEmpresa, edtDe, edtSMTP, edtUsuario, edtSenha, edtPara, edtAssunto})
        campo->clear();
    mmMensagem->clear();
    lblDe->clear();
    PageControl->setCurrentWidget(tsConfiguracao);
    edtNomeEmpresa->setFocus();
}

int TfEnviarEmail::FRetornaPortaSMTP()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u" Select PortaComunicacao from ParaCad "_s);
    qry.Open();
    if (qry.Eof() || qry.FieldByName(u"PortaComunicacao"_s).IsNull())
        return 0;
    return qry.FieldByName(u"PortaComunicacao"_s).AsInteger();
}

bool TfEnviarEmail::FEnviaEmail(bool VfSobeExcecao)
{
    if (OpcaoEnvio() == 0)
        return FEnviaEmailSMTP(VfSobeExcecao);
    return FEnviaEmailOutlook(VfSobeExcecao);
}

bool TfEnviarEmail::FEnviaEmailOutlook(bool)
{
    // No MAPI mail client exists on this system: the hand-over always fails, as a missing
    // client does.
    MPodeEnviar = false;
    throw EBase(u"Email não foi enviado!"_s);
}

bool TfEnviarEmail::falha(const QString &pTexto, bool pSobeExcecao)
{
    MPodeEnviar = false;
    lblWait->hide();
    if (pSobeExcecao)
        throw EBase(pTexto);
    TMessageUtil::Alerta(pTexto);
    return false;
}

QStringList TfEnviarEmail::anexos()
{
    QStringList lista;
    if (!MArqNFe.isEmpty()
        && (funcoes::UtilizaNFe(vConexao) || funcoes::UtilizaNFSe(vConexao)
            || funcoes::UtilizaNFCe(vConexao) || funcoes::UtilizaSAT(vConexao))) {
        for (const QString &arquivo : MArqNFe)
            lista << arquivo.trimmed();
        return lista;
    }
    if (!lblAnexo->text().trimmed().isEmpty())
        lista << lblAnexo->text().trimmed();
    return lista;
}

void TfEnviarEmail::TFConfigurarEmail(TConfiguracaoSmtp &pConfiguracao, TMensagemSmtp &pMensagem)
{
    if (cbxAutenticado->isChecked()) {
        pConfiguracao.usuario = edtUsuario->text().trimmed();
        pConfiguracao.senha = edtSenha->text().trimmed();
    }
    if (mmMensagem->toPlainText().trimmed().isEmpty())
        mmMensagem->setPlainText(u"  "_s);
    pConfiguracao.host = edtSMTP->text().trimmed();
    pConfiguracao.tls = chkCriptoSSL->isChecked();
    pMensagem.nomeRemetente = edtNomeEmpresa->text().trimmed();
    pMensagem.emailRemetente = edtDe->text().trimmed();
    pMensagem.destinatarios = edtPara->text().split(u',');
    pMensagem.assunto = edtAssunto->text();
    pMensagem.corpoHtml = mmMensagem->toPlainText();
}

bool TfEnviarEmail::FEnviaEmailSMTP(bool pSobeExcecao)
{
    TConfiguracaoSmtp configuracao;
    const int porta = FRetornaPortaSMTP();
    // A port the parameters leave empty (or out of range) takes the protocol's default.
    configuracao.porta = porta > 0 && porta <= 65535 ? quint16(porta) : 0;
    if (edtPara->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"E-mail de destino não pode ficar em branco."_s,
                             edtPara->isVisible() ? edtPara : nullptr);
        return false;
    }
    if (edtAssunto->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Assunto não pode ficar em branco."_s,
                             edtAssunto->isVisible() ? edtAssunto : nullptr);
        return false;
    }
    MPodeEnviar = true;
    lblWait->setText(u"Aguarde... enviando e-mail"_s);
    lblWait->show();
    lblWait->repaint();
    TMensagemSmtp mensagem;
    TFConfigurarEmail(configuracao, mensagem);
    for (const QString &arquivo : anexos())
        mensagem.anexos << TAnexoSmtp{arquivo, "application/octet-stream"};
    try {
        TSmtpTransporte(configuracao).Envia(mensagem);
    } catch (const ESmtp &e) {
        if (e.etapa() == ESmtp::Etapa::Conexao) {
            PageControl->setCurrentWidget(tsConfiguracao);
            return falha(u"Não foi possível conectar ao servidor de e-mail.\rReveja suas "
                         "configurações.\r\nMotivo:"_s
                             + e.Message(),
                         pSobeExcecao);
        }
        return falha(u"Não foi possível enviar o e-mail ao destinatário.\rVerifique o e-mail "
                     "do remetente.\r\nMotivo:"_s
                         + e.Message(),
                     pSobeExcecao);
    }
    lblWait->setText(u"E-mail(s) enviado(s) com sucesso!"_s);
    lblWait->repaint();
    // The success text stays a moment without holding the caller up.
    QTimer::singleShot(3500, lblWait, [rotulo = QPointer<QLabel>(lblWait)] {
        if (rotulo)
            rotulo->hide();
    });
    return true;
}
