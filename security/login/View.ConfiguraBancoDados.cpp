#include "security/login/View.ConfiguraBancoDados.h"

#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.Criptografia.h"
#include "database/upgrade/UNovoBanco.h"
#include "platform/EBase.h"
#include "platform/IniFile.h"
#include "platform/PastaAplicacao.h"
#include "platform/db/FbConexao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QTextStream>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int TamanhoCredencial = 32;

QString arquivoIni() { return PastaAplicacao::Caminho() + u"Caminho.ini"_s; }
QString arquivoDir() { return PastaAplicacao::Caminho() + u"Caminho.dir"_s; }

/// A plain file path, not "host:path" nor "host/port:path": the embedded engine opens it.
bool ehArquivoLocal(const QString &pCaminho)
{
    return pCaminho.startsWith(u'/') || !pCaminho.contains(u':');
}

/// Makes the new database with its whole upgrade, showing each step; false when the upgrade
/// failed (the half-made file is gone, and the failures were shown).
bool criaBancoNovo(const QString &pCaminho, const QString &pUsuario, const QString &pSenha)
{
    TFbParametros parametros;
    parametros.Banco = pCaminho;
    parametros.Usuario = pUsuario;
    parametros.Senha = pSenha;
    QProgressDialog progresso(u"Criando o banco de dados..."_s, QString(), 0, 0);
    progresso.setWindowTitle(u"Tarnovelisk"_s);
    progresso.setMinimumDuration(0);
    progresso.show();
    QTextStream saida(stdout);
    const QStringList erros =
        TNovoBanco::Cria(parametros, TOpcoesNovoBanco(), [&](const QString &pTexto, int pPainel) {
            if (pPainel != 0 || pTexto.isEmpty())
                return;
            progresso.setLabelText(pTexto);
            if (!pTexto.startsWith(u"Validando Estrutura"_s))
                saida << pTexto << Qt::endl;
            QApplication::processEvents();
        });
    progresso.close();
    if (erros.isEmpty())
        return true;
    TMessageUtil::Erro(u"O banco de dados "_s + pCaminho + u" não foi criado: a atualização falhou.\r"_s
                       + erros.join(u"\r"_s));
    return false;
}

} // namespace

TfrmConfiguraBancoDados::TfrmConfiguraBancoDados(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"frmConfiguraBancoDados"_s);
    setWindowTitle(u"Configurar Banco de Dados"_s);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    layout->addLayout(campos);
    auto *linhaCaminho = new QHBoxLayout;
    edtCaminhoBD = new QLineEdit(this);
    edtCaminhoBD->setObjectName(u"edtCaminhoBD"_s);
    edtCaminhoBD->setMinimumWidth(420);
    btnCarregar = new QPushButton(u"..."_s, this);
    btnCarregar->setObjectName(u"btnCarregar"_s);
    btnCarregar->setAutoDefault(false);
    linhaCaminho->addWidget(edtCaminhoBD);
    linhaCaminho->addWidget(btnCarregar);
    campos->addRow(u"Caminho do Banco de Dados"_s, linhaCaminho);
    edtUsuarioBD = new QLineEdit(this);
    edtUsuarioBD->setObjectName(u"edtUsuarioBD"_s);
    campos->addRow(u"Usuário"_s, edtUsuarioBD);
    edtSenhaBD = new QLineEdit(this);
    edtSenhaBD->setObjectName(u"edtSenhaBD"_s);
    edtSenhaBD->setEchoMode(QLineEdit::Password);
    campos->addRow(u"Senha"_s, edtSenhaBD);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnOk->setAutoDefault(false);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnCancelar->setAutoDefault(false);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnCarregar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnCarregarClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmConfiguraBancoDados::CaminhoPadrao()
{
    return PastaAplicacao::Caminho() + u"TARNOVELISK.FDB"_s;
}

bool TfrmConfiguraBancoDados::Configurar(bool pAlteracao)
{
    TfrmConfiguraBancoDados dialogo;
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    if (pAlteracao) {
        TMessageUtil::Informacao(u"Conexão com o banco de dados realizada com sucesso.\rO sistema "
                                 "precisará ser fechado para salvar a nova configuração."_s);
        QApplication::quit();
    }
    return true;
}

void TfrmConfiguraBancoDados::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"View.ConfiguraBancoDados"_s, windowTitle());
    FormShow();
}

void TfrmConfiguraBancoDados::FormShow()
{
    try {
        QString caminho = CaminhoPadrao();
        QString usuario;
        QString senha;
        if (QFile::exists(arquivoIni())) {
            const TIniFile ini(arquivoIni());
            const auto &cripto = Util::Criptografia::TCriptografia::get();
            caminho = ini.ReadString(u"DATABASE"_s, u"Caminho"_s, QString()).trimmed();
            usuario = cripto.decriptaString(
                ini.ReadString(u"DATABASE"_s, u"Usuario"_s, QString()).trimmed());
            senha = cripto.decriptaString(
                ini.ReadString(u"DATABASE"_s, u"Senha"_s, QString()).trimmed());
        } else if (QFile arquivo(arquivoDir()); arquivo.open(QIODevice::ReadOnly)) {
            caminho = QString::fromLocal8Bit(arquivo.readLine()).trimmed();
        }
        edtCaminhoBD->setText(caminho);
        edtUsuarioBD->setText(usuario.isEmpty() ? TConexao::UsuarioPadrao() : usuario);
        edtSenhaBD->setText(senha.isEmpty() ? TConexao::SenhaPadrao() : senha);
    } catch (const std::exception &e) {
        TMessageUtil::Erro(u"Não foi possível carregar informações de acesso ao banco de "
                           "dados.\rMotivo: "_s
                           + QString::fromUtf8(e.what()));
    }
}

void TfrmConfiguraBancoDados::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == btnOk || focusWidget() == btnCancelar)
            static_cast<QPushButton *>(focusWidget())->click();
        else
            focusNextChild();
        return;
    case Qt::Key_Escape:
        btnCarregar->click();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

void TfrmConfiguraBancoDados::btnCarregarClick()
{
    const QString arquivo = QFileDialog::getOpenFileName(
        this, u"Caminho do Banco de Dados"_s, QFileInfo(edtCaminhoBD->text()).absolutePath(),
        u"Arquivo FB (*.FB *.fb);;Arquivo FDB (*.FDB *.fdb);;Arquivo GDB (*.GDB *.gdb)"_s);
    if (!arquivo.isEmpty())
        edtCaminhoBD->setText(arquivo);
}

bool TfrmConfiguraBancoDados::caminhoValido()
{
    const QString caminho = edtCaminhoBD->text().trimmed();
    if (caminho.isEmpty()) {
        TMessageUtil::Alerta(u"Caminho do banco de dados não pode ficar em branco."_s, edtCaminhoBD);
        return false;
    }
    // A server path ("host:path") is left to the connection test.
    if (!ehArquivoLocal(caminho) || QFile::exists(caminho))
        return true;
    if (!QFileInfo(caminho).absoluteDir().exists()) {
        TMessageUtil::Alerta(u"Caminho do banco de dados não é válido."_s, edtCaminhoBD);
        return false;
    }
    if (!TMessageUtil::Pergunta(u"O banco de dados "_s + caminho
                                    + u" não existe.\rCriar um banco de dados novo neste caminho?"_s,
                                edtCaminhoBD))
        return false;
    return criaBancoNovo(caminho, edtUsuarioBD->text().trimmed(), edtSenhaBD->text().trimmed());
}

bool TfrmConfiguraBancoDados::conecta()
{
    const QString falha = u"Não foi possível conectar no banco de dados com os dados "
                          "informados.\rConfirme se os dados informados estão corretos e tente "
                          "novamente."_s;
    try {
        if (TConexao::get().DefineParametrosConexaoTemp(edtCaminhoBD->text().trimmed(),
                                                        edtUsuarioBD->text().trimmed(),
                                                        edtSenhaBD->text().trimmed()))
            return true;
        TMessageUtil::Alerta(falha);
    } catch (const std::exception &) {
        TMessageUtil::Erro(falha);
    }
    return false;
}

bool TfrmConfiguraBancoDados::salva()
{
    const QString caminho = edtCaminhoBD->text().trimmed();
    const QString usuario = edtUsuarioBD->text().trimmed();
    const QString senha = edtSenhaBD->text().trimmed();
    try {
        const bool padrao = usuario.compare(TConexao::UsuarioPadrao(), Qt::CaseInsensitive) == 0
                            && senha.compare(TConexao::SenhaPadrao(), Qt::CaseInsensitive) == 0;
        if (padrao && !QFile::exists(arquivoIni())) {
            QSaveFile arquivo(arquivoDir());
            if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EBase(arquivo.errorString());
            arquivo.write(caminho.toLocal8Bit() + "\r\n");
            if (!arquivo.commit())
                throw EBase(arquivo.errorString());
            return true;
        }
        const auto &cripto = Util::Criptografia::TCriptografia::get();
        TIniFile ini(arquivoIni());
        ini.WriteString(u"DATABASE"_s, u"Caminho"_s, edtCaminhoBD->text());
        ini.WriteString(u"DATABASE"_s, u"Usuario"_s, cripto.encriptaString(usuario, TamanhoCredencial));
        ini.WriteString(u"DATABASE"_s, u"Senha"_s, cripto.encriptaString(senha, TamanhoCredencial));
        return true;
    } catch (const std::exception &e) {
        TMessageUtil::Erro(u"Erro ao salvar as informações de acesso ao banco de dados.\rMotivo: "_s
                           + QString::fromUtf8(e.what()));
        return false;
    }
}

void TfrmConfiguraBancoDados::btnOkClick()
{
    if (!caminhoValido())
        return;
    if (edtUsuarioBD->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Usuário do banco de dados não pode ficar em branco."_s, edtUsuarioBD);
        return;
    }
    if (edtSenhaBD->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Senha do banco de dados não pode ficar em branco."_s, edtSenhaBD);
        return;
    }
    if (conecta() && salva())
        accept();
}

TfrmAlertaBancoDados::TfrmAlertaBancoDados(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"frmAlertaBancoDados"_s);
    setWindowTitle(u"Alerta"_s);
    auto *layout = new QVBoxLayout(this);
    auto *lblAlerta = new QLabel(TextoAlerta(), this);
    lblAlerta->setObjectName(u"lblAlerta"_s);
    lblAlerta->setWordWrap(true);
    layout->addWidget(lblAlerta);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnConfigurar = new QPushButton(u"Con&figurar"_s, this);
    btnConfigurar->setObjectName(u"btnConfigurar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    botoes->addWidget(btnConfigurar);
    botoes->addWidget(btnSair);
    layout->addLayout(botoes);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnConfigurar, &QPushButton::clicked, this, [this] {
        protegido(this, [this] {
            if (TfrmConfiguraBancoDados::Configurar(true))
                reject();
        });
    });
}

QString TfrmAlertaBancoDados::TextoAlerta()
{
    return QStringList{
        u"Infelizmente não foi possível conectar ao banco de dados. "_s,
        QString(),
        u"Isto pode ter ocorrido devido a: "_s,
        u"- Servidor estar desligado; "_s,
        u"- Servidor sem acesso a rede interna; "_s,
        u"- Você está sem acesso a rede interna; "_s,
        u"- O banco de dados foi removido da pasta padrão. "_s,
        QString(),
        u"Possíveis ações para solucionar o problema: "_s,
        u"- Verifique se o servidor está ligado; "_s,
        u"- Verifique se o servidor está conectado a rede; "_s,
        u"- Verifique se o switch está ligado; "_s,
        u"- Verifique se sua máquina está conectada a rede. "_s,
        QString(),
        u"Caso os itens acima tenham sido verificados e o problema persistir, se você for "
        "responsável pelo Ti da empresa clique no botão \"Configurar\" para configurar um novo "
        "caminho do banco de dados ou clique em \"Sair\" para fechar o sistema."_s}
        .join(u'\n');
}

bool TfrmAlertaBancoDados::ExibeAlerta()
{
    TfrmAlertaBancoDados alerta;
    return alerta.exec() == QDialog::Accepted;
}
