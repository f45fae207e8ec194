#include "security/login/SenhaIni.h"

#include "core/data/ClassTratamentoOffline.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.DatasDigitadas.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/log/Util.LogArquivo.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/log/Util.LogArquivoD7.h"
#include "core/session/USessao.h"
#include "core/ui/CampoMaiusculo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.BancoDados.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.GlobalVAR.h"
#include "finance/cash/UPeriodoLanCxaBO.h"
#include "integrations/fiscalalert/UConfigAlertaFiscalController.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"
#include "security/login/NovaSenha.h"
#include "security/login/TempoOcioso.h"
#include "security/menu/ConfiguraMeuMenu.h"
#include "security/version/ClassTransmiteVersaoCliente.h"
#include "security/version/UVersaoSistemaController.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int MaximoTentativas = 5;

QString moduloAtual()
{
    return Util::Enum::SiglaSistema(Util::GlobalVAR::ModuloSistemaAtual());
}


bool dataEmBranco(const QString &pTexto) { return QString(pTexto).remove(u'/').trimmed().isEmpty(); }

} // namespace

TTelaSenha::TTelaSenha(TFbConexao &pConexao, TJanelaDoLogin pJanela, QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint)
    , vConexao(pConexao)
    , vJanela(std::move(pJanela))
{
    setObjectName(u"TelaSenha"_s);
    setWindowTitle(u"Senha Inicial"_s);
    resize(682, 418);
    auto *grade = new QGridLayout(this);
    grade->setContentsMargins(60, 40, 60, 40);
    grade->setColumnStretch(1, 1);
    LbEmpresa = new QLabel(this);
    LbEmpresa->setObjectName(u"LbEmpresa"_s);
    grade->addWidget(LbEmpresa, 0, 0, 1, 3);
    const auto campo = [&](QLineEdit *&pCampo, const QString &pNome, const QString &pRotulo,
                           int pLinha) {
        pCampo = new QLineEdit(this);
        pCampo->setObjectName(pNome);
        auto *rotulo = new QLabel(pRotulo, this);
        grade->addWidget(rotulo, pLinha, 0);
        grade->addWidget(pCampo, pLinha, 1);
        return rotulo;
    };
    campo(Usuario, u"Usuario"_s, u"Usuário"_s, 1);
    Usuario->setMaxLength(10);
    maiusculasAoDigitar(Usuario);
    campo(Senha, u"Senha"_s, u"Senha"_s, 2);
    Senha->setMaxLength(8);
    Senha->setEchoMode(QLineEdit::Password);
    maiusculasAoDigitar(Senha);
    campo(DataMov, u"DataMov"_s, u"Data mov.:"_s, 3);
    DataMov->setInputMask(u"99/99/9999;_"_s);
    DataMov->setEnabled(false);
    vRotuloFilial = campo(CodEmpresa, u"CodEmpresa"_s, u"Filial:"_s, 4);
    CodEmpresa->setMaxLength(2);
    CodEmpresa->setEnabled(false);
    MostraEmpresa = new QComboBox(this);
    MostraEmpresa->setObjectName(u"MostraEmpresa"_s);
    MostraEmpresa->setEnabled(false);
    grade->addWidget(MostraEmpresa, 4, 2);
    connect(MostraEmpresa, &QComboBox::activated, this, [this](int pIndice) {
        CodEmpresa->setText(MostraEmpresa->itemData(pIndice).toString());
    });
    connect(CodEmpresa, &QLineEdit::textChanged, this, [this](const QString &pTexto) {
        const int indice = MostraEmpresa->findData(pTexto);
        if (indice >= 0)
            MostraEmpresa->setCurrentIndex(indice);
    });
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(u"&Sair"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    BtCancelar->setToolTip(u"Sair"_s);
    BtCancelar->setAutoDefault(false);
    grade->addWidget(BtOk, 5, 1);
    grade->addWidget(BtCancelar, 5, 2);
    Image1 = new QPushButton(u"Alterar senha"_s, this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setToolTip(u"Alterar a senha do usuário"_s);
    Image1->setAutoDefault(false);
    Image1->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(Image1, 2, 2);
    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { encerra(); });
    connect(Image1, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { Image1Click(); }); });
    TempoOcioso1 = new TTempoOcioso(this);
    TempoOcioso1->Active(false);
    TempoOcioso1->TempoOcioso(0);
    TempoOcioso1->OnOcioso(
        [this](QObject *) { protegido(this, [this] { TempoOcioso1Ocioso(); }); });
}

TTelaSenha::~TTelaSenha()
{
    // The program's reader ends with the login screen.
    ClassSenhaBiometrica::LiberaLeitor();
}

void TTelaSenha::FormCreate()
{
    if (vCriada)
        return;
    vCriada = true;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 EMPRESA, DIREMPRESA FROM EMPRESA"_s);
    qry.Open();
    if (!qry.Eof()) {
        funcoes::NomeEmpresa = qry.FieldByName(u"EMPRESA"_s).AsString().trimmed();
        LbEmpresa->setText(funcoes::NomeEmpresa);
    }
    qry.Close();
    // A new database has no EMPRESA row yet: the server's date comes from RDB$DATABASE.
    qry.SQL(u"SELECT CAST('TODAY' AS DATE) DATASERVIDOR FROM RDB$DATABASE"_s);
    qry.Open();
    vDataServidor = qry.FieldByName(u"DATASERVIDOR"_s).AsDate();
    DataMov->setText(vDataServidor.toString(funcoes::FormatoDataCurta));
    configuraCombo();
    if (paracadTemColuna(u"ABRIRCOMBOFILIAIS"_s)) {
        if (valorParacad(u"ABRIRCOMBOFILIAIS"_s) == u"S"_s)
            MostraEmpresa->setEnabled(true);
        else
            VerificaPermitirFilialLocal();
    }
    VerificaPermitirFilialLocal();
}

void TTelaSenha::configuraCombo()
{
    vFiliaisAtivas.clear();
    MostraEmpresa->clear();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS WHERE FILIALATIVA = 'S' "
            "ORDER BY CODEMPRESA"_s);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const QString codigo = qry.FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
        vFiliaisAtivas << codigo;
        MostraEmpresa->addItem(qry.FieldByName(u"NOMEEMPRESA"_s).AsString().trimmed(), codigo);
    }
    MostraEmpresa->setCurrentIndex(-1);
}

void TTelaSenha::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"SenhaIni"_s, windowTitle());
    setWindowTitle(u"Senha Inicial"_s);
    protegido(this, [this] {
        FormCreate();
        if (!vExibida) {
            vExibida = true;
            PrimeiraExibicao();
        }
        FormActivate();
    });
    if (!vEncerrando)
        PIniciaLeitorBiometrico();
}

void TTelaSenha::hideEvent(QHideEvent *pEvento)
{
    if (TSenhaBiometrica *leitor = ClassSenhaBiometrica::Leitor()) {
        leitor->FinalizaCaptura();
        leitor->OnBeforeCapture = nullptr;
        leitor->OnAfterCapture = nullptr;
    }
    QDialog::hideEvent(pEvento);
}

void TTelaSenha::PIniciaLeitorBiometrico()
{
    QString modelo;
    try {
        if (paracadTemColuna(u"MODELOLEITORDIGITAL"_s))
            modelo = valorParacad(u"MODELOLEITORDIGITAL"_s);
    } catch (const std::exception &) {
        return;
    }
    if (modelo.isEmpty())
        return;
    TSenhaBiometrica *leitor = nullptr;
    try {
        leitor = ClassSenhaBiometrica::PreparaLeitor(modelo);
    } catch (const std::exception &) {
        // No reader here: the typed login is all there is.
        return;
    }
    if (!leitor)
        return;
    try {
        leitor->AtivarLeitor();
        leitor->OnBeforeCapture = nullptr;
        leitor->OnAfterCapture = [this](TSenhaBiometrica *, const QString &) {
            protegido(this, [this] { LeitorAfterCapture(); });
        };
        if (!ObjColUsuarioBiometrico)
            FCarregaUsuariosBiometricos();
        if (MLoginSenhaBio)
            leitor->IniciaCaptura(sVerificando);
    } catch (const std::exception &e) {
        if (vAvisouLeitor)
            return;
        vAvisouLeitor = true;
        TMessageUtil::Alerta(u"Problemas ao iniciar leitor biométrico.\rMotivo: "_s
                             + mensagemDe(e));
    }
}

void TTelaSenha::FCarregaUsuariosBiometricos()
{
    ObjColUsuarioBiometrico = ClassSenhaBiometrica::CarregaComDigitais(
        vConexao, {u"CADUSUA"_s, u"USUARIO"_s, u"SENHA"_s, TCondicao(), u"USUARIO"_s});
    MLoginSenhaBio = ObjColUsuarioBiometrico->Count() > 0;
}

void TTelaSenha::LeitorAfterCapture()
{
    TSenhaBiometrica *leitor = ClassSenhaBiometrica::Leitor();
    if (!leitor || !ObjColUsuarioBiometrico)
        return;
    const auto usuario = leitor->FVerificaUsuario(*ObjColUsuarioBiometrico);
    if (!usuario) {
        TMessageUtil::Alerta(u"Permissão não concedida."_s);
        return;
    }
    Usuario->setText(usuario->Usuario);
    Senha->setText(funcoes::DecodificaSenha(usuario->Senha, 8));
    PEfetuaLogin();
}

void TTelaSenha::PrimeiraExibicao()
{
    configuraCombo();
    const bool semFiliais = vFiliaisAtivas.isEmpty();
    vRotuloFilial->setVisible(!semFiliais);
    CodEmpresa->setVisible(!semFiliais);
    MostraEmpresa->setVisible(!semFiliais);
    if (MTempoOcioso)
        return;
    CodEmpresa->setEnabled(!semFiliais);
    if (semFiliais)
        CodEmpresa->setText(u"00"_s);
    funcoes::CodEmpresaAtual = u"00"_s;
    VerificaPermitirFilialLocal();
    if (Usuario->isEnabled())
        Usuario->setFocus();
}

void TTelaSenha::FormActivate()
{
    if (vEncerrando)
        return;
    if (FTrigger_MvGeral_Desativos()) {
        TMessageUtil::Informacao(
            u"Atenção!!! Os triggers da MvGeral estão desativados ou não foram criados.\rO sistema "
            "só poderá ser utilizado quando esses triggers estiverem criados e ativados. Chamar "
            "suporte!"_s);
        encerra();
        return;
    }
    if (MTempoOcioso)
        return;
    for (QWidget *controle : {static_cast<QWidget *>(Usuario), static_cast<QWidget *>(Senha),
                              static_cast<QWidget *>(BtOk), static_cast<QWidget *>(BtCancelar)})
        controle->setEnabled(true);
    Usuario->clear();
    Senha->clear();
}

void TTelaSenha::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A field's check runs only when it is left with Enter; the login runs them all again.
        QWidget *atual = focusWidget();
        bool passou = true;
        protegido(this, [&] {
            if (atual == Usuario)
                passou = UsuarioExit2();
            else if (atual == DataMov)
                passou = DataMovExit2();
            else if (atual == CodEmpresa || atual == MostraEmpresa)
                passou = CodEmpresaExit2();
        });
        if (!passou)
            return;
        if (atual == BtOk)
            BtOk->click();
        else
            focusNextChild();
        return;
    }
    case Qt::Key_Escape:
        encerra();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

void TTelaSenha::closeEvent(QCloseEvent *pEvento)
{
    // Closing the screen any other way than by a login gives the program up.
    if (result() != QDialog::Accepted && !vEncerrando) {
        pEvento->ignore();
        encerra();
        return;
    }
    QDialog::closeEvent(pEvento);
}

void TTelaSenha::encerra()
{
    if (vEncerrando)
        return;
    vEncerrando = true;
    reject();
    if (vJanela.EncerraPrograma)
        vJanela.EncerraPrograma();
}

bool TTelaSenha::paracadTemColuna(const QString &pColuna)
{
    return funcoes::VerificaCampoExiste(vConexao, u"PARACAD"_s, pColuna);
}

QString TTelaSenha::valorParacad(const QString &pColuna)
{
    // The column name comes from this file and was checked against the catalogue.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 "_s + pColuna + u" AS VALOR FROM PARACAD"_s);
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"VALOR"_s).AsString().trimmed();
}

bool TTelaSenha::usuarioEspecial() const
{
    const QString usuario = Usuario->text().trimmed();
    return usuario == u"MESTRE"_s || usuario == u"ADMIN"_s;
}

bool TTelaSenha::ehFilialAtiva(const QString &pCodigo) const
{
    return vFiliaisAtivas.contains(pCodigo);
}

void TTelaSenha::VerificaPermitirFilialLocal()
{
    if (!paracadTemColuna(u"ACESSOFILIALLOCAL"_s) || !paracadTemColuna(u"FILIALLOCAL"_s))
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 ACESSOFILIALLOCAL, FILIALLOCAL FROM PARACAD"_s);
    qry.Open();
    if (qry.Eof())
        return;
    const QString filial = qry.FieldByName(u"FILIALLOCAL"_s).AsString().trimmed();
    if (qry.FieldByName(u"ACESSOFILIALLOCAL"_s).AsInteger() != 1 || filial.isEmpty())
        return;
    CodEmpresa->setText(filial);
    CodEmpresa->setEnabled(false);
    MostraEmpresa->setEnabled(false);
}

bool TTelaSenha::UsuarioExit2()
{
    if (!Usuario->isEnabled()) {
        VerificaPermitirFilialLocal();
        return true;
    }
    const QString usuario = Usuario->text().trimmed();
    vLinhaUsuario.reset();
    if (usuario.isEmpty()) {
        TMessageUtil::Alerta(u"O usuário não pode ficar em branco!"_s, Usuario);
        return false;
    }
    leUsuario(usuario);
    if (!vLinhaUsuario) {
        TMessageUtil::Alerta(u"Usuário inválido."_s, Usuario);
        return false;
    }
    aplicaRegrasDoUsuario();
    return true;
}

void TTelaSenha::leUsuario(const QString &pUsuario)
{
    vLinhaUsuario.reset();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM CADUSUA WHERE USUARIO = :PUSUARIO"_s);
    qry.ParamByName(u"PUSUARIO"_s).AsString(pUsuario);
    qry.Open();
    if (qry.Eof())
        return;
    TLinhaUsuario linha;
    linha.Senha = qry.FieldByName(u"SENHA"_s).AsString();
    if (const auto ativo = qry.FindField(u"ATIVO"_s))
        linha.Ativo = ativo->AsString().trimmed();
    if (const auto podeMexer = qry.FindField(u"PODEMEXERDATA"_s))
        linha.PodeMexerData = podeMexer->AsString().left(1);
    if (const auto filial = qry.FindField(u"CODEMPRESA"_s))
        linha.CodEmpresa = filial->AsString().trimmed();
    vLinhaUsuario = linha;
}

void TTelaSenha::aplicaRegrasDoUsuario()
{
    const TLinhaUsuario &linha = *vLinhaUsuario;
    if (linha.PodeMexerData) {
        if (!linha.CodEmpresa.isEmpty()) {
            // The user is tied to that branch.
            CodEmpresa->setText(linha.CodEmpresa);
            CodEmpresa->setEnabled(false);
            MostraEmpresa->setEnabled(false);
        } else {
            CodEmpresa->setEnabled(!vFiliaisAtivas.isEmpty());
            if (paracadTemColuna(u"ABRIRCOMBOFILIAIS"_s)) {
                if (valorParacad(u"ABRIRCOMBOFILIAIS"_s) == u"S"_s)
                    MostraEmpresa->setEnabled(true);
                else
                    VerificaPermitirFilialLocal();
            }
        }
    }
    PDefineDataMovimento();
    DataMov->setEnabled(usuarioEspecial() || linha.PodeMexerData.value_or(QString()) == u"S"_s);
    VerificaPermitirFilialLocal();
}

void TTelaSenha::PDefineDataMovimento()
{
    const bool podeMexer =
        vLinhaUsuario && vLinhaUsuario->PodeMexerData.value_or(QString()) == u"S"_s;
    if (!usuarioEspecial() && !podeMexer)
        DataMov->setText(vDataServidor.toString(funcoes::FormatoDataCurta));
    funcoes::DataMovimentoAtual = DataMov->text();
}

bool TTelaSenha::DataMovExit2()
{
    if (!DataMov->isEnabled())
        return true;
    if (dataEmBranco(DataMov->text())) {
        TMessageUtil::Alerta(u"Data de movimento não pode ficar em branco!"_s, DataMov);
        return false;
    }
    const QDate data = QDate::fromString(funcoes::CompletaDataDigitada(DataMov->text()),
                                         funcoes::FormatoDataCurta);
    if (!data.isValid()) {
        DataMov->clear();
        TMessageUtil::Alerta(u"Data de movimento inválida!"_s, DataMov);
        return false;
    }
    DataMov->setText(data.toString(funcoes::FormatoDataCurta));
    if (paracadTemColuna(u"BLOQLOGINDATASUPSERV"_s)
        && valorParacad(u"BLOQLOGINDATASUPSERV"_s) == u"S"_s) {
        const QDate servidor =
            QDate::fromString(UClassFuncoes::TFuncoes::DataCorrenteSrvDados(vConexao),
                              funcoes::FormatoDataCurta);
        if (servidor.isValid() && data > servidor) {
            DataMov->setText(vDataServidor.toString(funcoes::FormatoDataCurta));
            TMessageUtil::Alerta(u"Data de movimento não pode ser maior que a data do servidor."_s,
                                 DataMov);
            return false;
        }
    }
    return true;
}

bool TTelaSenha::CodEmpresaExit2()
{
    if (!CodEmpresa->isEnabled() || CodEmpresa->isHidden() || vFiliaisAtivas.isEmpty())
        return true;
    const QString codigo = CodEmpresa->text().trimmed();
    if (codigo.isEmpty()) {
        if (MostraEmpresa->hasFocus())
            return true;
        CodEmpresa->clear();
        TMessageUtil::Alerta(u"Filial não pode ficar em branco."_s, CodEmpresa);
        return false;
    }
    const QString completo = funcoes::StrZero(codigo, 2);
    if (!ehFilialAtiva(completo)) {
        CodEmpresa->clear();
        TMessageUtil::Alerta(u"Código de filial inválido."_s, CodEmpresa);
        return false;
    }
    CodEmpresa->setText(completo);
    return true;
}

bool TTelaSenha::FirebirdCompativel()
{
    // Every engine from 3 on serves this program; an older one is refused.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') AS VERSION FROM RDB$DATABASE"_s);
    qry.Open();
    const QString versao = qry.FieldByName(u"VERSION"_s).AsString().trimmed();
    if (versao.section(u'.', 0, 0).toInt() >= 3)
        return true;
    TMessageUtil::Erro(u"A versão instalada do Firebird é incompatível com o sistema.\rEntre em "
                       "contato com o Suporte Técnico."_s);
    encerra();
    return false;
}

bool TTelaSenha::FTrigger_MvGeral_Desativos()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) AS QUANTTRIGDESAT FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN "
            "('MVGERAL_AD0', 'MVGERAL_AI0', 'MVGERAL_AU0', 'MVGERAL_BI0') AND "
            "RDB$TRIGGER_INACTIVE = 1"_s);
    qry.Open();
    return qry.Eof() || qry.FieldByName(u"QUANTTRIGDESAT"_s).AsInteger() >= 1;
}

void TTelaSenha::BtOkClick()
{
    if (!FirebirdCompativel())
        return;
    BtOk->setEnabled(false);
    const auto reativa = qScopeGuard([this] { BtOk->setEnabled(true); });
    PEfetuaLogin();
    if (vEncerrando)
        return;
    VerificaPermitirFilialLocal();
    if (result() == QDialog::Accepted)
        PEnviaVersao();
    Util::LogArquivoD7::LogPadrao().ValidaLogs();
}

void TTelaSenha::PContaTentativa()
{
    ++MTentativas;
    if (MTentativas >= MaximoTentativas) {
        QApplication::beep();
        TMessageUtil::Alerta(u"Você não tem permissão para usar o sistema!"_s);
        encerra();
        return;
    }
    VerificaPermitirFilialLocal();
}

bool TTelaSenha::credenciaisValidas(const QString &pSenha, bool pContaTentativa)
{
    const auto falha = [&](const std::function<void()> &pMensagem) {
        QApplication::beep();
        pMensagem();
        if (pContaTentativa)
            PContaTentativa();
        return false;
    };
    if (!vLinhaUsuario)
        return falha([&] {
            Usuario->clear();
            Senha->clear();
            TMessageUtil::Alerta(u"Usuário inválido!"_s, Usuario);
        });
    if (!funcoes::SenhaConfere(vLinhaUsuario->Senha, pSenha))
        return falha([&] {
            Senha->clear();
            TMessageUtil::Alerta(u"Senha inválida!"_s, Senha);
        });
    if (!vLinhaUsuario->Ativo) {
        TMessageUtil::Caixa(TTipoCaixa::Informacao, u"Informação! "_s,
                            u"Atualize a base de dados!\rO campo ativo do cadastro de usuários não "
                            "foi criado!"_s);
    } else if (*vLinhaUsuario->Ativo == u"N"_s) {
        return falha([&] {
            Usuario->clear();
            Senha->clear();
            TMessageUtil::Caixa(TTipoCaixa::Informacao, u"Informação! "_s, u"Usuário desativado!"_s,
                                Usuario);
        });
    }
    return true;
}

bool TTelaSenha::filialDoLoginValida()
{
    funcoes::CodEmpresaAtual = CodEmpresa->text().trimmed();
    if (funcoes::CodEmpresaAtual.isEmpty()) {
        TMessageUtil::Alerta(u"Filial não pode ficar em branco."_s, CodEmpresa);
        return false;
    }
    if (!vFiliaisAtivas.isEmpty() && !ehFilialAtiva(funcoes::CodEmpresaAtual)) {
        CodEmpresa->clear();
        TMessageUtil::Informacao(u"Código de filial inválido."_s, CodEmpresa);
        return false;
    }
    return true;
}

bool TTelaSenha::liberadoPelaAtualizacao()
{
    auto &parametros = TParametrosBO::getInstancia();
    if (parametros.getParaDiv(u"ATUALIZANDO_BD"_s).CampoInteger != 1)
        return true;
    if (funcoes::UsuarioAtual == u"ADMIN"_s) {
        TParametrosBO::AlteraOuInsereParaDiv(u"ATUALIZANDO_BD"_s, u"I"_s, 0, &vConexao);
        return true;
    }
    TMessageUtil::Informacao(
        u"Existe um processo de atualização de base de dados em andamento sendo realizado pela "
        "máquina \""_s
        + parametros.getParaDiv(u"MAQUINA_ATLZ_BD"_s).CampoString
        + u"\".\rPor segurança, o acesso ao sistema não é permitido durante o processo.\rAguarde "
          "um momento e tente novamente."_s);
    encerra();
    return false;
}

void TTelaSenha::PEfetuaLogin()
{
    if (!UsuarioExit2() || !DataMovExit2() || !CodEmpresaExit2())
        return;
    if (vJanela.HabilitaTrocaUsuario)
        vJanela.HabilitaTrocaUsuario(true);
    funcoes::CarregaTabelaAcessos(vConexao);
    // The lock keeps its user without the user check: the password is read again here.
    if (MTempoOcioso)
        leUsuario(Usuario->text().trimmed());
    if (!credenciaisValidas(Senha->text(), true))
        return;
    Usuario->setText(Usuario->text().trimmed());
    funcoes::UsuarioAtual = Usuario->text();
    if (!filialDoLoginValida() || !liberadoPelaAtualizacao())
        return;
    PDefineDataMovimento();
    if (!concluiLogin(true))
        return;
    if (funcoes::ExisteProcedure(u"PALTERA_CONTEXTO"_s, vConexao))
        funcoes::AlteraContexto(funcoes::UsuarioAtual, funcoes::CodEmpresaAtual,
                                vJanela.Titulo ? vJanela.Titulo().trimmed() : QString());
}

void TTelaSenha::preencheSessao()
{
    TSessao &sessao = TSessao::getInstancia();
    sessao.DefineFilialLogada(funcoes::CodEmpresaAtual);
    sessao.DefineColecaoFilial();
    sessao.DefineNomeEmpresa(funcoes::NomeEmpresa);
    const QDate data = QDate::fromString(funcoes::DataMovimentoAtual, funcoes::FormatoDataCurta);
    sessao.DefineDataMovimento(data.isValid() ? data : QDate::currentDate());
    sessao.DefineUsuarioLogado(funcoes::UsuarioAtual);
    sessao.DefineSistema(moduloAtual());
    sessao.DefineVersaoSoftware(Util::GlobalVAR::MVersaoSoftware());
    TConfigAlertaFiscalController::ValidaAlertaFiscal(funcoes::CodEmpresaAtual.trimmed());
}

void TTelaSenha::PCarregaOpcoes(bool VpConfiguraAcessos)
{
    vDireitosUsuario = TDireitosUsuario::Le(vConexao, funcoes::UsuarioAtual, moduloAtual());
    aplicaDireitos(VpConfiguraAcessos);
}

void TTelaSenha::aplicaDireitos(bool pMostraProgresso)
{
    if (pMostraProgresso) {
        setWindowTitle(u"Configurando Níveis de Acessos..."_s);
        repaint();
    }
    vPassoTitulo = 0;
    vDireitosMenu = std::make_unique<TDireitosMenu>(*vDireitosUsuario, [this] {
        static const QString pontos[] = {u"."_s, u".."_s, u"..."_s, QString()};
        setWindowTitle(u"Configurando Níveis de Acessos"_s + pontos[vPassoTitulo++ % 4]);
    });
    QMenuBar *menu = vJanela.Menu ? vJanela.Menu() : nullptr;
    try {
        if (menu)
            vDireitosMenu->Aplica(*menu);
    } catch (const EMenuInvalido &) {
        encerra();
        return;
    }
    if (vJanela.PHabilitaBotoes)
        vJanela.PHabilitaBotoes();
    setWindowTitle(u"Senha Inicial"_s);
}

void TTelaSenha::PConfiguraLogin()
{
    vDireitosUsuario = TDireitosUsuario::Le(vConexao, funcoes::UsuarioAtual, moduloAtual());
    aplicaDireitos(!vDireitosUsuario->Total());
    if (vEncerrando)
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CGC, ENDERECO, CODCIDADE FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    qry.Open();
    if (!qry.Eof() && !vAvisouCadastroFilial) {
        const bool incompleta = qry.FieldByName(u"CGC"_s).AsString().trimmed().isEmpty()
                                || qry.FieldByName(u"ENDERECO"_s).AsString().trimmed().isEmpty()
                                || qry.FieldByName(u"CODCIDADE"_s).AsString().trimmed().isEmpty();
        if (incompleta) {
            vAvisouCadastroFilial = true;
            TMessageUtil::Informacao(u"Atualize o cadastro da filial."_s);
        }
    }
    PAtualizaPeriodoCaixa();
    PArmaTempoOcioso();
    MTempoOcioso = false;
    accept();
    if (funcoes::VerificaTabelaExiste(vConexao, u"MEUMENU"_s))
        PMontaMeuMenu();
}

void TTelaSenha::PArmaTempoOcioso()
{
    TempoOcioso1->Active(false);
    if (!funcoes::VerificaCampoExiste(vConexao, u"CADUSUA"_s, u"TEMPOOCIOSO"_s))
        return;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT TEMPOOCIOSO FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(funcoes::UsuarioAtual);
    qry.Open();
    const int minutos = qry.Eof() ? 0 : qry.FieldByName(u"TEMPOOCIOSO"_s).AsInteger();
    if (minutos <= 0)
        return;
    // A timer counts at most INT_MAX milliseconds (some 24 days).
    TempoOcioso1->TempoOcioso(minutos > std::numeric_limits<int>::max() / 60000
                                  ? std::numeric_limits<int>::max()
                                  : minutos * 60000);
    TempoOcioso1->Active(true);
}

void TTelaSenha::PMontaMeuMenu()
{
    QMenuBar *menu = vJanela.Menu ? vJanela.Menu() : nullptr;
    if (!menu)
        return;
    TfrmConfiguraMeuMenu::PMontaMeuMenu(vConexao, funcoes::UsuarioAtual, *menu, moduloAtual());
}

void TTelaSenha::PEnviaVersao()
{
    const QString usuario = funcoes::UsuarioAtual.trimmed();
    const QString cliente = TSessao::getInstancia().CodClienteKOV().trimmed();
    const QString modulo = moduloAtual();
    const QString versao = Util::GlobalVAR::MVersaoSoftware();
    if (usuario.isEmpty() || usuario == u"ADMIN"_s || cliente.isEmpty() || modulo.isEmpty()
        || versao.isEmpty())
        return;
    if (TVersaoSistemaModelController::getInstancia().ValidaVersaoEnviada(versao, modulo))
        TTransmiteVersaoCliente::Executar(vConexao, cliente, versao, modulo);
}

void TTelaSenha::TempoOcioso1Ocioso()
{
    if (isVisible())
        return;
    for (QWidget *controle : {static_cast<QWidget *>(Senha), static_cast<QWidget *>(BtOk),
                              static_cast<QWidget *>(BtCancelar)})
        controle->setEnabled(true);
    // Only the logged user's password opens the lock.
    Usuario->setEnabled(false);
    DataMov->setEnabled(false);
    CodEmpresa->setEnabled(false);
    MostraEmpresa->setEnabled(false);
    Senha->clear();
    MTempoOcioso = true;
    TempoOcioso1->Active(false);
    exec();
}

void TTelaSenha::Image1Click()
{
    if (!UsuarioExit2())
        return;
    if (Usuario->text().trimmed() == u"ADMIN"_s) {
        Usuario->setFocus();
        return;
    }
    if (!funcoes::SenhaConfere(vLinhaUsuario->Senha, Senha->text())) {
        TMessageUtil::Alerta(u"Senha inválida!"_s, Senha);
        return;
    }
    if (!vNovaSenha)
        vNovaSenha = new TFNovaSenha(vConexao, *Usuario, *Senha, this);
    vNovaSenha->exec();
}

void TTelaSenha::PAtualizaPeriodoCaixa()
{
    QString automatico;
    int anteriores = 0;
    int posteriores = 0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 PERLANCAUT, DIASANTERIORES, DIASPOSTERIORES FROM PARACXA"_s);
        qry.Open();
        if (!qry.Eof()) {
            automatico = qry.FieldByName(u"PERLANCAUT"_s).AsString().trimmed();
            anteriores = qry.FieldByName(u"DIASANTERIORES"_s).AsInteger();
            posteriores = qry.FieldByName(u"DIASPOSTERIORES"_s).AsInteger();
        }
    } catch (const std::exception &) {
        TMessageUtil::Alerta(u"Atenção!!! Executar a atualização da base de dados."_s);
        return;
    }
    if (automatico != u"S"_s)
        return;
    const QString filial = funcoes::CodEmpresaAtual;
    const QDate dataMov = QDate::fromString(funcoes::DataMovimentoAtual, funcoes::FormatoDataCurta);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) AS QUANTOS FROM SALDOST WHERE CODEMPRESA = :CODEMPRESA AND "
            "SALDOINICIAL = 'S'"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(filial);
    qry.Open();
    if (qry.FieldByName(u"QUANTOS"_s).AsInteger() == 0)
        TMessageUtil::Alerta(u"Atenção!!! O saldo de caixa desta filial não foi encontrado. "
                             "Efetuar seu cadastramento."_s);
    qry.Close();
    qry.SQL(u"SELECT DATAINI FROM PERICXA WHERE CODEMPRESA = :CODEMPRESA"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(filial);
    qry.Open();
    const bool temPeriodo = !qry.Eof();
    if (temPeriodo && qry.FieldByName(u"DATAINI"_s).AsDate() > dataMov)
        return;
    qry.Close();
    TEscopoTransacao transacao(vConexao);
    try {
        const TPeriodoLanCxaBO periodo(vConexao);
        periodo.InsereAlteraPeriodoCaixa(filial, dataMov, posteriores, anteriores,
                                         temPeriodo ? u"A"_s : u"I"_s);
        if (paracadTemColuna(u"TIPODOCTOSF"_s)) {
            for (const QString &outra : std::as_const(vFiliaisAtivas)) {
                qry.SQL(u"SELECT COUNT(*) AS QUANTOS FROM PERICXA WHERE CODEMPRESA = :CODEMPRESA"_s);
                qry.ParamByName(u"CODEMPRESA"_s).AsString(outra);
                qry.Open();
                const bool existe = qry.FieldByName(u"QUANTOS"_s).AsInteger() > 0;
                qry.Close();
                periodo.InsereAlteraPeriodoCaixa(outra, dataMov, posteriores, anteriores,
                                                 existe ? u"A"_s : u"I"_s);
            }
        }
        transacao.Confirma();
    } catch (const std::exception &e) {
        transacao.Cancela();
        TMessageUtil::Alerta(u"                           Atenção!!!\r\rNão foi possível atualizar o "
                             "período de lançamento do caixa.\rFinalize e acesse novamente o "
                             "sistema.\rSe esta mensagem persistir, avise o suporte\r"_s
                             + mensagemDe(e));
    }
}

void TTelaSenha::mostraModal()
{
    if (!isVisible())
        exec();
}

void TTelaSenha::PVerificaUsuario(const QString &VFUsuario, const QString &VFSenha,
                                  const QString &VFDataMov, const QString &VFCodEmpresa)
{
    FormCreate();
    if (FTrigger_MvGeral_Desativos()) {
        FormActivate();
        return;
    }
    Usuario->setText(VFUsuario.trimmed().toUpper());
    leUsuario(Usuario->text());
    if (vJanela.HabilitaTrocaUsuario)
        vJanela.HabilitaTrocaUsuario(true);
    funcoes::CarregaTabelaAcessos(vConexao);
    if (!credenciaisValidas(VFSenha, false)) {
        mostraModal();
        return;
    }
    aplicaRegrasDoUsuario();
    funcoes::UsuarioAtual = Usuario->text();
    CodEmpresa->setText(VFCodEmpresa);
    if (!filialDoLoginValida()) {
        mostraModal();
        return;
    }
    // The upgrade lock holds for the launcher's login as for the typed one.
    if (!liberadoPelaAtualizacao())
        return;
    DataMov->setText(VFDataMov);
    PDefineDataMovimento();
    concluiLogin(false);
}

bool TTelaSenha::concluiLogin(bool pDigitado)
{
    try {
        PConfiguraLogin();
        if (vEncerrando)
            return false;
        preencheSessao();
        if (pDigitado) {
            TParametrosBO &parametros = TParametrosBO::getInstancia();
            TThreadDataAnalyticsRest::DefineServico(
                parametros.getParaDiv(u"KOVHUBAPIDATAANALYTICS_URL"_s).CampoString,
                parametros.getParaDiv(u"KOVHUBAPIDATAANALYTICS_TOKEN"_s).CampoString);
        }
        if (vJanela.AposLogin)
            vJanela.AposLogin();
    } catch (const std::exception &e) {
        // The login goes on: the user may still upgrade the database from the menu.
        TMessageUtil::Alerta(u"Foram identificados problemas ao iniciar o sistema.\rProblema: "_s
                             + mensagemDe(e)
                             + u"\rAtualizar a base de dados pode solucionar o problema."_s);
    }
    TTratamentoOffline::PSetUsuarioApenasConsulta(false);
    VerificaPermitirFilialLocal();
    ++MContadorLogin;
    return true;
}
