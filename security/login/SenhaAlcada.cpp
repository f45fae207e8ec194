#include "security/login/SenhaAlcada.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Senha.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/CampoMaiusculo.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/PastaAplicacao.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"
#include "security/login/ISenhaAlcada.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> gRegraDoExecutavel{false};

const QString ErroParacad = u"Problemas ao abrir tabela ParaCad. Atualize a base de dados para "
                            "solucionar o problema."_s;
const QString DescontoAcima = u"O percentual de total de descontos é maior que o percentual "
                              "máximo de descontos do usuário"_s;
const QString SemTrocaCastelo =
    u"Esse usuário não tem permissão para liberação de desconto de troca!"_s;

/// The columns of CADUSUA the checks read.
struct TAprovador
{
    QString Senha;
    double PercDescMax = 0;
    double PercDescMaxCart = 0;
    int PrazoMedioMax = 0;
    QString Gerente;
    QString LiberaTroca;
    QString Ativo;
    int LiberaNfDevolucao = 0;
};

std::optional<TAprovador> leAprovador(const QString &pUsuario)
{
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u"SELECT SENHA, PERCDESCMAX, PERCDESCMAXCART, PRAZOMEDIOMAX, GERENTE, LIBERATROCA, "
            "ATIVO, LIBERANFDEVOLUCAOCOMDIFERENCA FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(pUsuario);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    TAprovador aprovador;
    aprovador.Senha = qry.FieldByName(u"SENHA"_s).AsString();
    aprovador.PercDescMax = qry.FieldByName(u"PERCDESCMAX"_s).AsFloat();
    aprovador.PercDescMaxCart = qry.FieldByName(u"PERCDESCMAXCART"_s).AsFloat();
    aprovador.PrazoMedioMax = qry.FieldByName(u"PRAZOMEDIOMAX"_s).AsInteger();
    aprovador.Gerente = qry.FieldByName(u"GERENTE"_s).AsString().trimmed().toUpper();
    aprovador.LiberaTroca = qry.FieldByName(u"LIBERATROCA"_s).AsString().trimmed().toUpper();
    aprovador.Ativo = qry.FieldByName(u"ATIVO"_s).AsString().trimmed().toUpper();
    aprovador.LiberaNfDevolucao = qry.FieldByName(u"LIBERANFDEVOLUCAOCOMDIFERENCA"_s).AsInteger();
    return aprovador;
}

/// PARACAD.PRAZOMEDIOORC; none when it is empty or cannot be read.
std::optional<double> prazoMedioOrc()
{
    try {
        TQueryBdeDbExpress qry(TConexao::get().getConn());
        qry.SQL(u"SELECT PRAZOMEDIOORC FROM PARACAD"_s);
        qry.Open();
        if (qry.Eof() || qry.FieldByName(u"PRAZOMEDIOORC"_s).IsNull())
            return std::nullopt;
        return qry.FieldByName(u"PRAZOMEDIOORC"_s).AsFloat();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

double quatroCasas(double pValor) { return funcoes::ArredondaMascara(4, pValor); }

} // namespace

bool TFSenhaAlcada::RegraDoExecutavel() { return gRegraDoExecutavel; }
void TFSenhaAlcada::DefineRegraDoExecutavel(bool pLigada) { gRegraDoExecutavel = pLigada; }

TFSenhaAlcada::TFSenhaAlcada(QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    setObjectName(u"FSenhaAlcada"_s);
    setWindowTitle(u"Senha Alçada"_s);
    auto *layout = new QVBoxLayout(this);
    PanelSomenteBiometria = new QWidget(this);
    PanelSomenteBiometria->setObjectName(u"PanelSomenteBiometria"_s);
    auto *somente = new QVBoxLayout(PanelSomenteBiometria);
    somente->addWidget(new QLabel(u"Esta operação requer acesso biométrico."_s));
    PanelSomenteBiometria->hide();
    layout->addWidget(PanelSomenteBiometria);
    auto *campos = new QFormLayout;
    EdUsuario = campoMaiusculo(this, u"EdUsuario"_s, 10);
    EdSenha = campoMaiusculo(this, u"EdSenha"_s, 8);
    EdSenha->setEchoMode(QLineEdit::Password);
    campos->addRow(u"Usuário:"_s, EdUsuario);
    campos->addRow(u"Senha:"_s, EdSenha);
    layout->addLayout(campos);
    auto *linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    layout->addWidget(linha);
    auto *botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    BtCancelar->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    layout->addLayout(botoes);
    PanelBiometria = new QWidget(this);
    PanelBiometria->setObjectName(u"PanelBiometria"_s);
    auto *painel = new QVBoxLayout(PanelBiometria);
    lbMensagemSenhaBiometrica = new QLabel(PanelBiometria);
    lbMensagemSenhaBiometrica->setObjectName(u"lbMensagemSenhaBiometrica"_s);
    LbAguardaLeitor = new QLabel(u"Aguarde..."_s, PanelBiometria);
    LbAguardaLeitor->setObjectName(u"LbAguardaLeitor"_s);
    LbAguardaLeitor->hide();
    BtReativarLeitor = new QPushButton(u"F2 - Reativar Leitor"_s, PanelBiometria);
    BtReativarLeitor->setObjectName(u"BtReativarLeitor"_s);
    BtReativarLeitor->setAutoDefault(false);
    painel->addWidget(lbMensagemSenhaBiometrica);
    painel->addWidget(LbAguardaLeitor);
    painel->addWidget(BtReativarLeitor);
    PanelBiometria->hide();
    layout->addWidget(PanelBiometria);

    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtReativarLeitor, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { PReativaLeitorAlcada(); }); });

    try {
        TQueryBdeDbExpress paracad(TConexao::get().getConn());
        paracad.SQL(u"SELECT FIRST 1 1 FROM PARACAD"_s);
        paracad.Open();
    } catch (const std::exception &) {
        TMessageUtil::Alerta(ErroParacad);
    }
}

TFSenhaAlcada::~TFSenhaAlcada() = default;

int TFSenhaAlcada::AbrirComParametro(const QString &pParametro)
{
    vParametro = pParametro;
    if (!vParametro.trimmed().isEmpty())
        setWindowTitle(u"Senha de autorização"_s);
    return exec();
}

void TFSenhaAlcada::PHabilitaDigitacaoBiometria(bool VpHabilita, bool VpVerificaParametro)
{
    bool digitacao = true;
    if (!VpHabilita)
        digitacao = VpVerificaParametro && ClassSenhaBiometrica::ModeloConfigurado().isEmpty();
    EdUsuario->setVisible(digitacao);
    EdSenha->setVisible(digitacao);
    PanelSomenteBiometria->setVisible(!digitacao);
}

void TFSenhaAlcada::limpaCampos()
{
    EdUsuario->clear();
    EdSenha->clear();
}

void TFSenhaAlcada::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"SenhaAlcada"_s, windowTitle());
    PIniciaLeitorAlcada();
}

void TFSenhaAlcada::PIniciaLeitorAlcada()
{
    PanelBiometria->hide();
    const auto aviso = [this](const QString &pTexto) {
        lbMensagemSenhaBiometrica->setText(pTexto);
    };
    const auto aposCaptura = [this](TSenhaBiometrica *pLeitor, const QString &pMensagem) {
        protegido(this, [&] { AlcadaAfterCapture(pLeitor, pMensagem); });
    };
    if (ClassSenhaBiometrica::IniciaLeitorDeAprovacao(aviso, aposCaptura, objColUsuarioBiometrico,
                                                      MGerente))
        PanelBiometria->show();
}

void TFSenhaAlcada::AlcadaAfterCapture(TSenhaBiometrica *ASender, const QString &AMensagem)
{
    if (!ASender || !objColUsuarioBiometrico)
        return;
    if (ASender->Resultado() != rAceito) {
        lbMensagemSenhaBiometrica->setText(AMensagem);
        return;
    }
    const auto usuario = ASender->FVerificaUsuario(*objColUsuarioBiometrico);
    if (!usuario) {
        TMessageUtil::Alerta(u"Permissão não concedida."_s);
        return;
    }
    EdUsuario->setText(usuario->Usuario);
    EdSenha->clear();
    const bool passou = vParametro.trimmed().isEmpty() ? validaAlcada(true)
                                                       : validaParametro(true);
    if (passou)
        PLiberaOperacao();
    else
        lbMensagemSenhaBiometrica->setText(u"Não foi possível validar usuário."_s);
}

void TFSenhaAlcada::BtOkClick()
{
    const bool passou = vParametro.trimmed().isEmpty() ? FValidaAlcada() : FValidaParametro();
    if (passou)
        PLiberaOperacao();
}

void TFSenhaAlcada::PLiberaOperacao()
{
    MLiberado = true;
    MUsuLibera = EdUsuario->text();
    accept();
}

bool TFSenhaAlcada::FValidaAlcada() { return validaAlcada(false); }

bool TFSenhaAlcada::validaAlcada(bool pPorDigital)
{
    const auto aprovador = leAprovador(EdUsuario->text().trimmed());
    if (!aprovador) {
        EdUsuario->clear();
        TMessageUtil::Alerta(u"Usuário não cadastrado!"_s, EdUsuario);
        return false;
    }
    if (aprovador->Ativo != u"S"_s) {
        limpaCampos();
        TMessageUtil::Alerta(u"Usuário informado não está ativo."_s, EdUsuario);
        return false;
    }
    if (!pPorDigital && !funcoes::SenhaConfere(aprovador->Senha, EdSenha->text())) {
        EdSenha->clear();
        TMessageUtil::Alerta(u"Senha inválida!"_s, EdSenha);
        return false;
    }
    const QString prazo = MPrazo.trimmed().toUpper();
    MDescPercMax = (prazo == u"CARTAO DE CREDITO"_s || prazo == u"CARTÃO DE CRÉDITO"_s)
                       ? aprovador->PercDescMaxCart
                       : aprovador->PercDescMax;
    const double descontoValor = MTotalOrc != 0 ? MDescValor * 100 / MTotalOrc : 0;
    const bool acimaDoLimite = quatroCasas(descontoValor + MDescPerc) > quatroCasas(MDescPercMax);
    const bool venda = MVendaTroca == u"V"_s;
    const bool semTroca = aprovador->LiberaTroca == u"N"_s;
    auto recusa = [this](const QString &pMensagem) {
        TMessageUtil::Informacao(pMensagem, EdUsuario);
        return false;
    };
    if (MCastelo != u"S"_s) {
        if (!venda) {
            if (MVendaTroca == u"T"_s && semTroca)
                return recusa(u"O usuário não tem permissão para liberar troca.\rVerifique as "
                              "configurações de usuário."_s);
        } else if (vLibDescPorItemPV) {
            if (acimaDoLimite)
                return recusa(DescontoAcima + u"."_s);
        } else if (MDescPercMax > 0 && acimaDoLimite) {
            return recusa(DescontoAcima + u"!"_s);
        }
    } else if (!venda) {
        if (semTroca)
            return recusa(SemTrocaCastelo);
    } else {
        if (acimaDoLimite)
            return recusa(DescontoAcima + u"!"_s);
        if (MLiberaTroca && semTroca)
            return recusa(SemTrocaCastelo);
    }
    if (venda) {
        double limite = aprovador->PrazoMedioMax;
        if (limite == 0) {
            const auto padrao = prazoMedioOrc();
            limite = padrao && *padrao >= 0 ? *padrao : 0;
        }
        if (limite > 0 && MPrazoMedio > limite)
            return recusa(u"O prazo médio é superior ao autorizado para este usuário!"_s);
    }
    const bool gerente = aprovador->Gerente == u"S"_s;
    if (!venda && vLiberaDevNF) {
        if (aprovador->LiberaNfDevolucao == 0 && !gerente)
            return recusa(u"O usuário não é um gerente nem possui acesso a liberação de notas "
                          "fiscais de devolução com diferença no financeiro."_s);
    } else if (!venda) {
        const bool executavelLibera =
            RegraDoExecutavel()
            && PastaAplicacao::NomeExecutavel().left(9).toUpper() == u"ZIDURIVOR"_s;
        if (!executavelLibera && !MGerente && !gerente)
            return recusa(u"O usuário não é um gerente!"_s);
    } else if (vLibDescPorItemPV) {
        if (!gerente)
            return recusa(u"O usuário não é um gerente."_s);
    } else if (aprovador->LiberaTroca != u"S"_s && !gerente) {
        return recusa(u"O usuário não é um gerente nem possui acesso de liberação de trocas!"_s);
    }
    if (!vValidacaoPreco)
        return true;
    const QString filial = TSessao::getInstancia().Filial().Codempresa;
    const auto paramdav = TParametrosBO::get().getParamdav(filial);
    if (paramdav && paramdav->UsuarioAlteraPrecoDav
        && paramdav->UsuarioAlteraPrecoDav->existe(filial, EdUsuario->text().trimmed()))
        return true;
    limpaCampos();
    TMessageUtil::Alerta(u"Usuário não autorizado a alterar preço de produto!"_s, EdUsuario);
    return false;
}

bool TFSenhaAlcada::FValidaParametro() { return validaParametro(false); }

bool TFSenhaAlcada::validaParametro(bool pPorDigital)
{
    const QString operacao = vParametro.trimmed().toUpper();
    // Only the operations with a column of their own read one; the name never reaches the SQL.
    QString coluna;
    QString recusa;
    if (operacao == u"CANCELAFATURAMENTOAPOSPRAZO"_s) {
        coluna = operacao;
        recusa = u"Usuário não autorizado a realizar cancelamento fora do prazo!"_s;
    } else if (operacao == u"ESTORNAPAGTODIGITAL"_s) {
        coluna = operacao;
        recusa = u"Usuário não autorizado a realizar estorno de pagamento digital!"_s;
    }
    TQueryBdeDbExpress qry(TConexao::get().getConn());
    qry.SQL(u"SELECT SENHA, ATIVO"_s + (coluna.isEmpty() ? QString() : u", "_s + coluna)
            + u" FROM CADUSUA WHERE USUARIO = :USUARIO"_s);
    qry.ParamByName(u"USUARIO"_s).AsString(EdUsuario->text().trimmed());
    qry.Open();
    if (qry.Eof()) {
        EdUsuario->clear();
        TMessageUtil::Informacao(u"Usuário não cadastrado!"_s, EdUsuario);
        return false;
    }
    if (qry.FieldByName(u"ATIVO"_s).AsString().trimmed().toUpper() != u"S"_s) {
        limpaCampos();
        TMessageUtil::Alerta(u"Usuário informado não está ativo."_s, EdUsuario);
        return false;
    }
    if (!pPorDigital
        && !funcoes::SenhaConfere(qry.FieldByName(u"SENHA"_s).AsString(), EdSenha->text())) {
        EdSenha->clear();
        TMessageUtil::Informacao(u"Senha inválida!"_s, EdSenha);
        return false;
    }
    if (!coluna.isEmpty() && qry.FieldByName(coluna).AsInteger() != 1) {
        limpaCampos();
        TMessageUtil::Informacao(recusa, EdUsuario);
        return false;
    }
    return true;
}

void TFSenhaAlcada::PReativaLeitorAlcada()
{
    lbMensagemSenhaBiometrica->hide();
    LbAguardaLeitor->show();
    BtReativarLeitor->setEnabled(false);
    TSenhaBiometrica *leitor = ClassSenhaBiometrica::Leitor();
    if (!leitor) {
        TMessageUtil::Alerta(u"Não foi encontrado leitor biométrico para ativar.\rVerifique se o "
                             "leitor esta instalado corretamente e reinicie o sistema."_s);
    } else {
        bool reativou = false;
        try {
            reativou = leitor->ReAtivarLeitor();
        } catch (const std::exception &) {
            reativou = false;
        }
        if (reativou) {
            PIniciaLeitorAlcada();
            TMessageUtil::Informacao(u"Reativação feita com sucesso."_s);
        } else {
            TMessageUtil::Informacao(u"Reativação não realizada.\rVerifique se o leitor esta "
                                     "instalado corretamente."_s);
        }
    }
    EdUsuario->setFocus();
    LbAguardaLeitor->hide();
    lbMensagemSenhaBiometrica->show();
    BtReativarLeitor->setEnabled(true);
}

void TFSenhaAlcada::keyPressEvent(QKeyEvent *pEvento)
{
    MKey = pEvento->key();
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget *atual = focusWidget();
        if (atual == BtOk || atual == BtCancelar) {
            static_cast<QPushButton *>(atual)->click();
            return;
        }
        focusNextChild();
        return;
    }
    case Qt::Key_Escape:
        if (!EdUsuario->text().isEmpty() || !EdSenha->text().isEmpty())
            limpaCampos();
        else
            reject();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    case Qt::Key_F2:
        if (PanelBiometria->isVisible())
            protegido(this, [this] { PReativaLeitorAlcada(); });
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

void TFSenhaAlcada::keyReleaseEvent(QKeyEvent *pEvento)
{
    MKey = 0;
    QDialog::keyReleaseEvent(pEvento);
}

void TFSenhaAlcada::done(int pResultado)
{
    if (TSenhaBiometrica *leitor = ClassSenhaBiometrica::Leitor()) {
        leitor->FinalizaCaptura();
        leitor->OnBeforeCapture = nullptr;
        leitor->OnAfterCapture = nullptr;
    }
    objColUsuarioBiometrico.reset();
    QDialog::done(pResultado);
}

namespace {

// The approval dialog shown modally, for the screens that ask through ISenhaAlcada.
class TSenhaAlcadaDialogo final : public ISenhaAlcada
{
public:
    bool Libera(QWidget *pPai, QString &pUsuario) override
    {
        TFSenhaAlcada dialogo(pPai);
        dialogo.exec();
        pUsuario = dialogo.MUsuLibera;
        return dialogo.MLiberado;
    }
};

} // namespace

std::shared_ptr<ISenhaAlcada> SenhaAlcadaPadrao()
{
    return std::make_shared<TSenhaAlcadaDialogo>();
}
