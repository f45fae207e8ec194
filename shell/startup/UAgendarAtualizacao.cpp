#include "shell/startup/UAgendarAtualizacao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/log/Util.LogArquivo.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/UClassFuncoes.Datas.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/Relogio.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// A masked edit's text without the mask's blanks and separators.
QString digitos(const QLineEdit *pCampo)
{
    QString texto;
    for (const QChar c : pCampo->text())
        if (c.isDigit())
            texto += c;
    return texto;
}

QDate dataDe(const QLineEdit *pCampo)
{
    return QDate::fromString(pCampo->text(), u"dd/MM/yyyy"_s);
}

} // namespace

TfrmAgendarAtualizacao::TfrmAgendarAtualizacao(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"frmAgendarAtualizacao"_s);
    setWindowTitle(u"Agendar atualização de versão"_s);
    auto *layout = new QVBoxLayout(this);
    auto *texto =
        new QLabel(u"Favor informar a data e hora que deseja que a versão seja atualizada."_s, this);
    texto->setWordWrap(true);
    layout->addWidget(texto);
    auto *campos = new QHBoxLayout;
    edtDataAgendamento = new QLineEdit(this);
    edtDataAgendamento->setInputMask(u"99/99/9999;_"_s);
    edtHoraAgendamento = new QLineEdit(this);
    edtHoraAgendamento->setInputMask(u"99:99;_"_s);
    campos->addWidget(new QLabel(u"Data:"_s, this));
    campos->addWidget(edtDataAgendamento);
    campos->addWidget(new QLabel(u"Hora:"_s, this));
    campos->addWidget(edtHoraAgendamento);
    layout->addLayout(campos);
    auto *botoes = new QHBoxLayout;
    btnAgendar = new QPushButton(u"Agendar"_s, this);
    btnCancelar = new QPushButton(u"Cancelar"_s, this);
    btnAgendar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botoes->addWidget(btnAgendar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnAgendar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnAgendarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    edtDataAgendamento->installEventFilter(this);
    edtHoraAgendamento->installEventFilter(this);
}

void TfrmAgendarAtualizacao::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UAgendarAtualizacao"_s, windowTitle());
}

bool TfrmAgendarAtualizacao::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // Enter moves on; leaving a field with it checks the field without holding the focus.
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (pObjeto == edtDataAgendamento)
                FValidaData();
            else if (pObjeto == edtHoraAgendamento)
                FValidaHora();
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

bool TfrmAgendarAtualizacao::FValidaData()
{
    const QDate hoje = Relogio::hoje();
    if (digitos(edtDataAgendamento).isEmpty()) {
        edtDataAgendamento->setText(hoje.toString(u"dd/MM/yyyy"_s));
        return true;
    }
    const int anoBase = TParametrosBO::getInstancia().ParaCad().Anobase;
    if (!UClassFuncoes::TFuncoes::ValidaDataIniFim(edtDataAgendamento, edtDataAgendamento,
                                                  u"Data inicial"_s, u"Data final"_s, u"Fim"_s,
                                                  false, anoBase, false))
        return false;
    const QDate data = dataDe(edtDataAgendamento);
    if (data < hoje) {
        TMessageUtil::Alerta(u"A data de agendamento não pode ser menor que a data atual!"_s,
                             edtDataAgendamento);
        return false;
    }
    const int dias =
        TParametrosBO::getInstancia().getParaDiv(u"DIASPARAATUALIZAR"_s).CampoInteger;
    if (data > hoje.addDays(dias)) {
        TMessageUtil::Alerta(u"A data de agendamento não pode ter mais de "_s
                                 + QString::number(dias) + u" dia(s) a partir da data atual!"_s,
                             edtDataAgendamento);
        return false;
    }
    return true;
}

bool TfrmAgendarAtualizacao::FValidaHora()
{
    if (digitos(edtHoraAgendamento).isEmpty()) {
        TMessageUtil::Alerta(u"Informe a hora de agendamento para atualização da versão."_s,
                             edtHoraAgendamento);
        return false;
    }
    QString mensagem;
    if (!UClassFuncoes::TFuncoes::validaHora(edtHoraAgendamento->text(), mensagem)) {
        TMessageUtil::Alerta(mensagem.trimmed().isEmpty() ? u"Hora inválida!"_s : mensagem,
                             edtHoraAgendamento);
        return false;
    }
    const QDateTime agora = Relogio::agora();
    const QTime hora = QTime::fromString(edtHoraAgendamento->text(), u"hh:mm"_s);
    if (dataDe(edtDataAgendamento) == agora.date()
        && hora.hour() * 60 + hora.minute() < agora.time().hour() * 60 + agora.time().minute()) {
        TMessageUtil::Alerta(u"A hora deve ser superior a hora atual."_s, edtHoraAgendamento);
        return false;
    }
    return true;
}

bool TfrmAgendarAtualizacao::FGravaAgendamento()
{
    QString hora = edtHoraAgendamento->text();
    // The update server reads a quarter past midnight as no schedule: it is moved a minute on.
    if (hora == u"00:15"_s)
        hora = u"00:16"_s;
    try {
        TEscopoTransacao transacao(vConexao);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE VERSOESCAB SET DT_AGENDAMENTO = :DATA, HR_AGENDAMENTO = :HORA, "
                "USUARIOAGENDOUATUALIZACAO = :USUARIO"_s);
        qry.ParamByName(u"DATA"_s).AsDate(dataDe(edtDataAgendamento));
        qry.ParamByName(u"HORA"_s).AsString(hora);
        qry.ParamByName(u"USUARIO"_s).AsString(TSessao::getInstancia().Usuario().Usuario);
        qry.ExecSql();
        const bool alterou = qry.RowsAffected() > 0;
        transacao.Confirma();
        return alterou;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao agendar atualização.\nMotivo: "_s + QString::fromUtf8(e.what()));
    }
}

void TfrmAgendarAtualizacao::btnAgendarClick()
{
    if (!FValidaData() || !FValidaHora())
        return;
    if (FGravaAgendamento())
        TMessageUtil::Informacao(
            u"Agendamento realizado com sucesso.\nNão desligue o servidor!\n\nCaso o sistema "
            "esteja em execução na data e hora agendadas, o mesmo será fechado."_s);
    accept();
}

void VerificaAgendamentoAtualizacao(TFbConexao &pConexao)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT FIRST 1 DT_AGENDAMENTO, HR_AGENDAMENTO, USUARIOAGENDOUATUALIZACAO FROM "
                "VERSOESCAB"_s);
        qry.Open();
        const QDateTime agora = Relogio::agora();
        if (qry.Eof() || qry.Fields(0).AsDate() != agora.date())
            return;
        const QString hora = qry.Fields(1).AsString().trimmed();
        const QString formato = u"dd/MM/yyyy hh:mm"_s;
        const QString marcado = qry.Fields(0).AsDate().toString(u"dd/MM/yyyy"_s) + u' ' + hora;
        if (agora.addSecs(300).toString(formato) != marcado)
            return;
        TMessageUtil::Informacao(u"Atenção\nConforme agendado pelo usuário "_s
                                 + qry.Fields(2).AsString().trimmed() + u",\nas "_s
                                 + hora.left(2) + u"h"_s + hora.mid(3, 2)
                                 + u"m será iniciado a atualização automática do sistema "
                                   "Pelvora.\nVocê tem apenas 5 minutos para fechar todo o "
                                   "sistema."_s);
    } catch (const std::exception &e) {
        // The next minute tries again.
        Util::LogArquivo::Log().Info(nullptr, u"Aviso de atualização agendada: "_s
                                                  + QString::fromUtf8(e.what()));
    }
}
